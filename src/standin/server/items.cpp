#include "standin/server/items.h"

#include "game/character/rules/account_stats.h"
#include "game/character/rules/growth_rules.h"
#include "game/equipment/rules/item_prices.h"
#include "game/foundation/rules/list_extensions.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "standin/server/call.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

using enum AttributeType;

/// Helmet, necklace, armour, gloves, sword and boots.
constexpr std::array<AttributeType, ItemInfo::kSlotCount> kMainOptions{life, attack, life, attack, attack, life};
constexpr int kShelfSize = 3;
/// A common item on the shelf costs at most this many stage wins, or this share of the gold held if that is more:
/// prices in gold outgrow the stages' pay, and a player who saved up should find gear worthy of the girls.
constexpr double kWinsPerItem = 6;
constexpr double kShareOfPurse = 0.1;

}  // namespace

Shared<ItemInfo> MakeItem(Dice& dice, int level, int grade, int slot) {
    auto item = MakeShared<ItemInfo>();
    item->level = level;
    item->grade = grade;
    item->equipIdx = slot;

    const double point = ItemInfo::Divisor(level, grade);
    const AttributeType main = kMainOptions.at(slot);
    item->attributes[main] = std::round(point * (main == life ? 15 : 3) * (1 + 0.2 * grade) * dice.Between(0.9, 1.1));

    std::vector primaries{strength, agility, intellect, stamina};
    ListExtensions::Shuffle(primaries, dice);
    primaries.resize(grade);
    std::ranges::sort(primaries);
    for (const AttributeType primary : primaries)
        item->attributes[primary] = std::round(point * dice.Between(0.6, 1.6));
    return item;
}

Shared<ItemInfo> RollItem(Dice& dice, int level, int leastGrade) {
    const int grade = std::max(leastGrade, dice.Weighted(LevelRow(level).itemRates));
    return MakeItem(dice, level, grade, dice.Between(0, ItemInfo::kSlotCount - 1));
}

Shared<ItemInfo>& AddressedItem(Call& call) {
    constexpr int kInInventory = -1;
    const bool worn = call.request.Int("myCharacterIdx") != kInInventory;
    auto& item = call.request.Pick("idx", worn ? call.Character().equippedItems : call.Info().items);
    Require(item != nullptr);
    return item;
}

int TopLevel(const UserInfo& info) {
    int top = 1;
    for (const auto& character : info.myCharacters) top = std::max(top, character->level);
    return top;
}

std::vector<Shared<ItemInfo>> RollShopStock(Dice& dice, const UserInfo& info) {
    const UserStats stats = AccountStats(info);
    const double budget =
        std::max(kWinsPerItem * StagePay(info, RewardType::gold, std::max(1, info.clearedStageNum), Boost::Ignored),
                 info.GetGold() * kShareOfPurse);
    ItemInfo best;
    best.level = TopLevel(info);
    while (best.level > 1 && ItemBuyPrice(best, stats) > budget) --best.level;

    std::vector<Shared<ItemInfo>> stock(kShelfSize);
    for (auto& item : stock) item = RollItem(dice, std::max(1, best.level - dice.Between(0, 1)));
    return stock;
}

}  // namespace lantern::standin
