/*
 * Pins prices, refunds and inherited upgrades to fixed numbers, for items that differ only in
 * level, grade and upgrade count.
 */
#include "game/equipment/rules/item_prices.h"

#include <gmock/gmock.h>

#include "game/character/rules/account_stats.h"
#include "game/character/rules/item_info.h"

namespace lantern {
namespace {

ItemInfo Item(int level, int grade, int upgrade) {
    ItemInfo item;
    item.level = level;
    item.grade = grade;
    item.upgrade = upgrade;
    return item;
}

TEST(ItemPrices, FollowLevelGradeAndUpgrades) {
    // Prices do not simply rise with the grade number: at level 5, grade 9 is bought for 10 and
    // grade 1 for 15.
    const struct {
        ItemInfo item;
        double buy, upgrade, refund;
        int enchant;
    } cases[] = {{Item(1, 0, 0), 5, 1, 0, 10},
                 {Item(1, 4, 3), 5, 12, 8, 70},
                 {Item(5, 1, 3), 15, 95, 64, 10},
                 {Item(5, 9, 0), 10, 7, 0, 10}};
    for (const auto& [item, buy, upgrade, refund, enchant] : cases) {
        EXPECT_EQ(ItemBuyPrice(item, StartingUserStats()), buy);
        EXPECT_EQ(ItemUpgradePrice(item), upgrade);
        EXPECT_EQ(ItemSellIngotPrice(item), refund);
        EXPECT_EQ(ItemEnchantPrice(item), enchant);
    }
    EXPECT_EQ(ItemUpgradePrice(Item(1, 0, 10)), 5136);
    EXPECT_EQ(ItemUpgradePrice(Item(1, 0, 10), 1), 25'349);
    EXPECT_NEAR(ItemBasePrice(Item(100, 4, 0)), 6.668e31, 1e28);
    // The largest int must end in infinity, not in a wrapped or negative refund.
    EXPECT_EQ(ItemSellIngotPrice(Item(1, 0, std::numeric_limits<int>::max())), HUGE_VAL);
}

TEST(ItemPrices, DiscountsKeepTheirFraction) {
    UserStats userStats = StartingUserStats();
    userStats[UserStat::itemPriceSale] = 1.25;
    userStats[UserStat::itemModifySale] = 4;
    const ItemInfo item = Item(10, 2, 0);
    EXPECT_EQ(ItemBuyPrice(item, userStats), 664);
    // Selling brings a fifth of the buying price, 664 / 5 = 132.8, without rounding.
    EXPECT_EQ(ItemSellPrice(item, userStats), 132.8);
    EXPECT_EQ(ItemModifyPrice(item, userStats), 41.5);
}

TEST(ItemPrices, ARefundBuysAsManyUpgradesAsItCovers) {
    // The old item refunds 64 ingots. An heir of level 5 gets three upgrades for exactly that, one
    // of level 6 gets two for 31 and keeps 33, and at level 20 even the first costs too much.
    for (const auto& [heirLevel, upgrades, left] : {std::array{6, 2, 33}, {5, 3, 0}, {20, 0, 64}}) {
        const Inheritance inheritance = InheritUpgrades(Item(5, 1, 3), Item(heirLevel, 0, 0));
        EXPECT_EQ(inheritance.upgrades, upgrades);
        EXPECT_EQ(inheritance.ingotsLeft, left);
    }
}

}  // namespace
}  // namespace lantern
