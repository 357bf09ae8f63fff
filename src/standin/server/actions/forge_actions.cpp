// Refining and enchanting items, the equipment shop, and runes.

#include "game/character/rules/account_stats.h"
#include "game/character/rules/collection_prices.h"
#include "game/equipment/rules/item_prices.h"
#include "game/equipment/rules/item_shop_rules.h"
#include "game/foundation/rules/game_const.h"
#include "standin/server/action.h"
#include "standin/server/call.h"
#include "standin/server/items.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Changes equipment and runes for a price and restocks the equipment shop. The handlers find the
// addressed object in the caller's account, check that the change is allowed, charge for it and
// then alter the object in place. Item and shop handlers also reply with the new state, since the
// dice decide the outcome there, while the rune handlers send no reply of their own. The two
// constants here bound the attributes that enchantments and rune options may use.
constexpr int kFirstRate = ToInt(AttributeType::criticalRatePoint);
constexpr int kLastRate = ToInt(AttributeType::healUp);

/// Deals the unlocked points above one out anew among all the primary options, within the ranges that the refine
/// preview shows: no unlocked option drops below one point and no locked one below its own.
void ModifyItem(Call& call) {
    ItemInfo& item = *AddressedItem(call);
    Require(item.grade > 1, "제련할 수 없는 장비입니다.");
    std::array<bool, 4> locks{};
    // The request names locks by attribute, for four consecutive attributes from strength on. A
    // missing key counts as unlocked.
    for (int stat = 0; stat < std::ssize(locks); ++stat) {
        const std::string key = EnumName(static_cast<AttributeType>(ToInt(AttributeType::strength) + stat));
        locks.at(stat) = call.request.Has(key) && call.request.Bool(key);
    }
    const auto ranges = item.GetRefineRanges(locks);
    Require(std::ranges::any_of(ranges, [](const auto& range) { return !range.locked; }));
    // The width of the first range serves as the pool of points for all the options, locked ones
    // included.
    const double spare = ranges.front().high - ranges.front().low;
    Require(spare >= 1, "제련으로 바꿀 수 있는 능력치가 없습니다.");
    // A single lock is enough to change both the currency and the price formula.
    if (std::ranges::any_of(ranges, [](const auto& range) { return range.locked; })) {
        Spend(call.Info(), RewardType::dia, ItemLockedModifyPrice(item));
    } else {
        Spend(call.Info(), RewardType::gold, ItemModifyPrice(item, AccountStats(call.Info())));
    }

    // Cuts at random places along the spare points favour no option.
    std::vector<double> cuts{0, spare};
    while (cuts.size() <= ranges.size()) cuts.push_back(std::min(std::round(call.dice.Between(0.0, spare)), spare));
    // Once sorted, neighbouring cuts are the shares, and they add up to exactly the spare points.
    // With four options, 10 spare points and cuts at 7, 3 and 3, the list is 0, 3, 3, 7, 10 and
    // the shares are 3, 0, 4 and 3.
    std::ranges::sort(cuts);
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        // Each option restarts from its low end, so its former value has no effect beyond the
        // range computed earlier.
        item.attributes[ranges[index].attribute] = ranges[index].low + cuts[index + 1] - cuts[index];
    }
    call.Reply("modifiedItem", item);
}

/// Rolls every enchantment anew, and one more while the grade has room.
void EnchantItem(Call& call) {
    ItemInfo& item = *AddressedItem(call);
    Require(item.grade > 0, "마법을 부여할 수 없는 장비입니다.");
    Spend(call.Info(), RewardType::dia, ItemEnchantPrice(item));

    // The old enchantments must go first, or the Contains test below would keep their attributes
    // from being rolled again.
    for (int rate = kFirstRate; rate <= kLastRate; ++rate) item.attributes.Erase(static_cast<AttributeType>(rate));
    item.enchant = std::min(item.enchant + 1, item.grade);
    // The index advances only when an unused attribute is drawn, so a duplicate is simply rolled
    // again. The span of rates must therefore hold at least as many attributes as the item has
    // enchantments.
    for (int index = 0; index < item.enchant;) {
        const auto attribute = static_cast<AttributeType>(call.dice.Between(kFirstRate, kLastRate));
        if (item.attributes.Contains(attribute)) continue;
        // The rolled grade is kept beside the value, in drawing order. The value is that grade
        // times the item's divisor, so a roll of 3 is worth three times a roll of 1 on the same
        // item.
        const int grade = item.enchantGrades.at(index++) = call.dice.Between(1, item.grade);
        item.attributes[attribute] = grade * ItemInfo::Divisor(item.level, item.grade);
    }
    call.Reply("enchantedItem", item);
}

void BuyItem(Call& call) {
    UserInfo& info = call.Info();
    auto& row = call.request.Pick("idx", info.shopItems);
    // A sold row holds a default item, and its level of 0 is what marks it as sold.
    Require(row->level >= 1, "이미 팔린 장비입니다.");
    Require(std::ssize(info.items) < GameConst::MaxItemCount, "인벤토리에 빈칸이 부족합니다.");
    Spend(info, RewardType::gold, ItemBuyPrice(*row, AccountStats(info)));
    // The row stays, at level 0, so that the others keep their places.
    info.items.push_back(std::exchange(row, MakeShared<ItemInfo>()));
    call.Append("addItems", info.items.back());
    call.Reply("shopItems", info.shopItems);
}

void RefreshItemShop(Call& call) {
    UserInfo& info = call.Info();
    const int tickets = call.request.Int("price");
    // The larger refresh needs both the matching ticket count and the expansion product. Without
    // the product the request has to match the ordinary count or be refused.
    const bool large = tickets == kLargeRefreshTickets && info.purchasedProducts.ValueOr(kItemShopExpansion, 0) > 0;
    Require(large || tickets == kRefreshTickets);
    Require(info.clearedStageNum >= kItemShopOpenStage);
    Spend(info, RewardType::itemShopTicket, tickets);
    info.shopItems.clear();
    // The large shop throws in one shelf.
    for (int shelf = 0; shelf < (large ? tickets + 1 : tickets); ++shelf) {
        std::ranges::move(RollShopStock(call.dice, info), std::back_inserter(info.shopItems));
    }
    call.Reply("shopItems", info.shopItems);
}

// Finds the rune by its position and writes that position into the record, because the rule for
// the required level reads the index from the rune. The upgrade, polish and option handlers all go
// through here.
RuneInfo& AddressedRune(Call& call) {
    RuneInfo& rune = *call.request.Pick("idx", call.Character().runes);
    rune.idx = call.request.Int("idx");
    return rune;
}

void UpgradeRune(Call& call) {
    RuneInfo& rune = AddressedRune(call);
    Require(call.Character().level >= RuneUpgradeLevel(rune.level, rune.idx), "레벨이 부족합니다.");
    Spend(call.Info(), RewardType::runeCoin, RuneUpgradePrice(rune));
    ++rune.level;
    // Polish belongs to the current level, so each upgrade starts it again from zero. The price
    // above is taken while the old level and polish still stand.
    rune.polish = 0;
}

void PolishRune(Call& call) {
    RuneInfo& rune = AddressedRune(call);
    Require(rune.level > 0 && rune.polish < RuneInfo::kMaxPolish, "연마할 수 없는 룬입니다.");
    Spend(call.Info(), RewardType::runeCoin, RunePolishPrice(rune));
    ++rune.polish;
}

void SelectRuneOption(Call& call) {
    RuneInfo& rune = AddressedRune(call);
    const int option = call.request.Int("attributeIdx", RuneInfo::kNoOption, kLastRate);
    // Request.Int admits the whole span from kNoOption up, so values between it and the first rate
    // are refused here. Clearing the option also needs a rune above level 0.
    Require(rune.level > 0 && (option == RuneInfo::kNoOption || option >= kFirstRate));
    rune.attributeIdx = option;
}

const Action kActions[] = {
    {"/modifyItem", ModifyItem},
    {"/enchantItem", EnchantItem},
    {"/buyItem", BuyItem},
    {"/refreshItemShop", RefreshItemShop},
    {"/upgradeRune", UpgradeRune},
    {"/polishRune", PolishRune},
    {"/selectRuneOption", SelectRuneOption},
};

}  // namespace
}  // namespace lantern::standin
