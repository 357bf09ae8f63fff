/*
 * Binds an item record to a cell and draws it: frame, colours, level, upgrades, price where there
 * is one, and enchantment marks. An empty cell has no click handler, so it raises no selection.
 * The cell does not watch its record; a change in it shows only when `SetItemInfo` runs again.
 */
#include "game/equipment/items/item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/item_info.h"
#include "game/foundation/rules/number_helper.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(Item);
REGISTER_COMPONENT(ItemContainer);
REGISTER_COMPONENT(ItemInventory);

namespace {

struct GradeColors {
    Color frame;
    Color back;
};

// Indexed by the item's grade, 0 to 4.
constexpr std::array<GradeColors, 5> kGradeColors{{
    {kWhite, kGrey},
    {{0, 0.8156F, 0}, {0.8F, 1, 0.8F}},
    {{0.16F, 0.16F, 0.9137F}, {0.8F, 0.8F, 1}},
    {{0.6588F, 0.2666F, 0.5215F}, {0.847F, 0.6509F, 0.9725F}},
    {{1, 0.435F, 0}, {1, 0.6745F, 0.4275F}},
}};

// Slot 4 loads the sword; a slot outside 0 to 5 gives an empty sprite.
Sprite SlotIcon(int slot) {
    constexpr std::array kNames{"helmets", "necklace", "armor", "gloves", "sword", "boots"};
    if (slot < 0 || slot >= std::ssize(kNames)) return {};
    return Sprite::Load(std::string("Images/UI/Icon/RPG_inventory_icons/") + kNames[slot]);
}

// Any grade other than 2, 3 and 4 gets the green mark.
Sprite EnchantMark(int grade) {
    const char* name = grade == 2   ? "mana_blue@1x"
                       : grade == 3 ? "mana_pink@1x"
                       : grade == 4 ? "mana_orange@1x"
                                    : "mana_green@1x";
    return Sprite::Load(std::string("Images/UI/Icon/collectables_variant_2/") + name);
}

}  // namespace

void Item::Awake() {
    if (imageNotice) imageNotice->Owner().SetActive(false);
}

void Item::SetItemInfo(Shared<ItemInfo> info) {
    itemInfo = std::move(info);
    // Cells are bound again on each refresh. Without this removal the handlers would pile up, and
    // one click would raise the event several times.
    button->onClick.RemoveAll(this);
    imageFrame->Owner().SetActive(itemInfo != nullptr);
    enchants->SetActive(itemInfo != nullptr);
    if (!itemInfo) return;

    button->onClick.Add(this, &Item::OnClickItem);
    // An unknown grade must not index the table; the cell then keeps the colours it has.
    if (itemInfo->grade >= 0 && itemInfo->grade < std::ssize(kGradeColors)) {
        imageFrame->color = kGradeColors[itemInfo->grade].frame;
        imageIconBack->color = kGradeColors[itemInfo->grade].back;
    }
    textLevel->text = fmt::format("Lv{}", itemInfo->level);
    textUpgrade->Owner().SetActive(itemInfo->upgrade >= 1);
    textUpgrade->text = fmt::format("+{}", itemInfo->upgrade);
    if (textBuyPrice) textBuyPrice->text = NumberHelper::GetNumString(User::instance->GetBuyPrice(*itemInfo));
    imageIcon->sprite = SlotIcon(itemInfo->equipIdx);
    ShowEnchants();
}

void Item::ShowEnchants() const {
    // Marks that an earlier item left hidden must be found again, hence `Hidden::Include`. With 2
    // enchantments, marks 0 and 1 show and the rest hide. `enchantGrades` needs an entry for each
    // mark shown, or `at` throws.
    for (int index = 0; const auto& mark : enchants->GetComponentsInChildren<Image>(Hidden::Include)) {
        mark->Owner().SetActive(index < itemInfo->enchant);
        if (index < itemInfo->enchant) mark->sprite = EnchantMark(itemInfo->enchantGrades.at(index));
        ++index;
    }
}

void Item::SetLock(bool locked) {
    imageLock->Owner().SetActive(locked);
    SetItemInfo(nullptr);
}

}  // namespace lantern
