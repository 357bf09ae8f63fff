/*
 * Turns a reward's type and amount into an icon, a colour and a text. The looks come from a table
 * that is loaded into the scene's local storage and shared by the entries there. The SetReward
 * overloads set the type first, since SetRewardText chooses its format from the stored type. Packs
 * are priced from the player's cleared stage through StageSystem and User, so both instances must
 * exist before a pack is shown.
 */
#include "game/modes/text_reward.h"

#include "engine/core/number_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/number_helper.h"
#include "game/modes/reward_previews.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

using Type = TOLReward::Type;

struct Look {
    std::vector<Type> types;
    /// Below "Images/UI/Icon/".
    const char* icon;
    // In 0 to 255 for each channel; a row that gives no colour is drawn white.
    std::array<float, 3> color{255, 255, 255};
};

// Types in one row share its icon and colour. A type should stand in one row, because a later row
// would overwrite an earlier one when the map is filled.
const std::vector<Look> kLooks{
    {{Type::gold, Type::gold_pack, Type::gold_reward_up}, "icons_variant_1/coin_gold@1x", {255, 211, 28}},
    {{Type::dia}, "collectables_variant_2/diamant_blue@1x", {95, 199, 232}},
    {{Type::stone}, "collectables_variant_2/mana_red@1x", {255, 124, 145}},
    {{Type::highStone}, "collectables_variant_2/highStone", {255, 124, 145}},
    {{Type::ingot, Type::ingot_pack, Type::ingot_reward_up}, "RPG_inventory_icons/ingots", {225, 225, 225}},
    {{Type::itemShopTicket, Type::itemShopExpand}, "RPG_inventory_icons/scroll"},
    {{Type::exp, Type::allExp, Type::exp_pack, Type::exp_reward_up}, "collectables_variant_2/icon_exp", {202, 37, 249}},
    {{Type::artifactFragment}, "RPG_inventory_icons/gem", {188, 255, 255}},
    {{Type::runeCoin}, "collectables_variant_2/rune_05_t", {216, 198, 189}},
    {{Type::dungeonTicket}, "collectables_variant_2/key_t_02"},
    {{Type::resetTicket}, "collectables_variant_2/potion_11_t"},
    {{Type::cash}, "icons_variant_1/dolar@1x", {188, 255, 188}},
    {{Type::item}, "collectables_variant_2/icon_question"},
    {{Type::petLottoTicket}, "collectables_variant_2/pk_t_05"},
    {{Type::petSelectTicket}, "collectables_variant_2/collar_t_01"},
    {{Type::pvpCharge}, "collectables_variant_2/icon_pvp"},
    {{Type::speed2x, Type::dungeonSpeed}, "collectables_variant_2/icon_speed"},
};

struct LoadedLook {
    // A type without a row gets this default: an empty sprite and white.
    Sprite icon;
    Color color = kWhite;
};

struct LoadedLooks {
    OrderedMap<Type, LoadedLook> byType;

    LoadedLooks() {
        for (const auto& [types, icon, color] : kLooks) {
            // Color takes channels from 0 to 1, so gold's green of 211 becomes about 0.83.
            const LoadedLook loaded{Sprite::Load(std::string("Images/UI/Icon/") + icon),
                                    {color[0] / 255, color[1] / 255, color[2] / 255, 1}};
            for (const Type type : types) byType[type] = loaded;
        }
    }
};

// Amounts of these types are written by NumberHelper, the others as grouped digits. Packs need no
// entry, because SetRewardText handles them before it asks.
bool GrowsWithoutBound(Type type) {
    return type == Type::gold || type == Type::exp || type == Type::ingot || type == Type::allExp ||
           type == Type::runeCoin;
}

}  // namespace

REGISTER_COMPONENT(TextReward);

void TextReward::LoadResources() {
    Scene::Current().Local<LoadedLooks>();
}

std::optional<double> TextReward::PackAmount(Type packType) {
    const auto pack = [](Type content) {
        // A player who has cleared nothing has a count of 0 and is priced as level 1; one with 12
        // cleared stages is priced at level 12.
        const int level = std::max(1, User::instance->userInfo->clearedStageNum);
        // The first stage of the level sets the rate: its amount of the content, times the package
        // time, times the multiplier for that content.
        return StageSystem::instance->GetStageInfos(level).front()->AmountOf(content) * GameConst::ShopPackageTime *
               StageRewardMultiplier(content);
    };
    switch (packType) {
        case Type::gold_pack: return pack(Type::gold);
        case Type::exp_pack: return pack(Type::exp);
        case Type::ingot_pack: return pack(Type::ingot);
        default: return std::nullopt;
    }
}

Sprite TextReward::IconOf(Type rewardType) {
    return Scene::Current().Local<LoadedLooks>().byType.ValueOr(rewardType, {}).icon;
}

void TextReward::SetType(Type rewardType) {
    type = rewardType;
    const LoadedLook look = Scene::Current().Local<LoadedLooks>().byType.ValueOr(type, {});
    text->color = look.color;
    text->Owner().SetActive(type != Type::none);
    icon->sprite = look.icon;
    // With `etc` the text stays visible without an icon; with `none` both are hidden.
    icon->Owner().SetActive(type != Type::none && type != Type::etc);
}

void TextReward::SetRewardText(double value, const std::string& addText) {
    // For a pack, both `value` and `addText` are ignored.
    if (const auto amount = PackAmount(type)) {
        text->text = "+" + NumberHelper::GetNumString(*amount);
    } else {
        text->text =
            "+" + (GrowsWithoutBound(type) ? NumberHelper::GetNumString(value) : FormatGrouped(value)) + addText;
    }
}

void TextReward::SetReward(Type rewardType, double value) {
    SetType(rewardType);
    SetRewardText(value);
}

// The text is shown as given: no plus sign is added and no pack amount replaces it.
void TextReward::SetReward(Type rewardType, std::string amountText) {
    SetType(rewardType);
    text->text = std::move(amountText);
}

void TextReward::SetReward(const TOLReward* reward, double multiply, const std::string& addText) {
    SetType(reward ? reward->type : Type::none);
    // An amount of 50 with a `multiply` of 2 is shown as 100. Without a reward the old text stays
    // in place, hidden by SetType.
    if (reward) SetRewardText(reward->amount * multiply, addText);
}

void TextReward::SetReward(const TOLReward* reward, std::string amountText) {
    if (!reward) return SetType(Type::none);
    SetReward(reward->type, std::move(amountText));
}

}  // namespace lantern
