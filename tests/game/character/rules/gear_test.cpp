/*
 * Checks the numbers and text lines that items and runes derive from their stored fields.
 * SetValues turns the fields into attributeValues, and the desc methods print those values or
 * preview the next step. Account bonuses come in through the UserStats argument, so a test changes
 * userStats before it builds a rune or asks for a preview.
 */
#include <gmock/gmock.h>

#include "game/character/rules/account_stats.h"
#include "game/character/small_tables.h"

namespace lantern {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

class GearTest : public testing::Test {
protected:
    RuneInfo Rune(int level, int slot, int polish, int option) const {
        RuneInfo rune;
        rune.level = level;
        rune.idx = slot;
        rune.polish = polish;
        rune.attributeIdx = option;
        // Comes last because it derives the values from the fields set above. An option of -1
        // leaves the rune with attack and life alone.
        rune.SetValues(userStats);
        return rune;
    }

    // Members are built in this order, so the tables are in place before the sword is made.
    SmallTables tables;
    UserStats userStats = StartingUserStats();
    Shared<ItemInfo> sword = SmallTables::Sword();
};

TEST_F(GearTest, AnItemKeepsItsOptionsInWireOrder) {
    EXPECT_THAT(sword->attributeValues, ElementsAre(150, 12, 9, DoubleEq(3.3), DoubleEq(2.75)));
    EXPECT_THAT(sword->enchantGrades, ElementsAre(3, 2, 0, 0)) << "2.5 goes to the even grade";
    EXPECT_THAT(sword->GetDescs(), ElementsAre("attack +150", "strength +12(2.20)", "agility +9(1.65)",
                                               "criticalValue +3.3", "healUp +2.8"));
    // One level up multiplies the whole-number stats by 1.5: 12 becomes 18, and 9 becomes 13.5,
    // shown as 13.
    EXPECT_THAT(sword->GetUpgradeDescs(),
                ElementsAre("attack +150 → +225", "strength +12(2.20) → +18(2.40)", "agility +9(1.65) → +13(1.80)",
                            "criticalValue +3.3 → +3.6", "healUp +2.8 → +3.0"));
}

TEST_F(GearTest, RefineAndEnchantPreviews) {
    userStats[UserStat::agility] = 10;
    EXPECT_THAT(sword->GetModifyDescs({false, false, false, false}, userStats),
                ElementsAre("strength +12 → +[2~20]", "agility +9 → +[15~195]"));
    // The first flag keeps strength from falling below its present 12. That higher floor also cuts
    // what is left for agility, from 195 to 90.
    EXPECT_THAT(sword->GetModifyDescs({true, false, false, false}, userStats),
                ElementsAre("strength +12 → +[12~20]", "agility +9 → +[15~90]"));

    // The emptied place still gets a line of its own, with the random enchant text alone.
    sword->attributes.Erase(AttributeType::healUp);
    EXPECT_THAT(sword->GetEnchantDescs(), ElementsAre("criticalValue +3.3 → 무작위 마법부여", "무작위 마법부여"));
}

TEST_F(GearTest, TheDivisorIsTruncatedEvenBeyondAnyInteger) {
    // The plain column fits 1.5 to the power of level - 1, cut to a whole number, and the rare one
    // takes that power times 1.3 before the cut. Level 5 gives 5.06 and 6.58, so 5 and 6.
    const int cases[][3] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {4, 3, 4}, {5, 5, 6}, {6, 7, 9}, {7, 11, 14}};
    for (const auto& [level, plain, rare] : cases) {
        EXPECT_EQ(ItemInfo::Divisor(level, 1), plain);
        EXPECT_EQ(ItemInfo::Divisor(level, 2), rare);
    }
    // At this level the power passes 1e26, more than a 64-bit integer holds. The enchant is stored
    // as three divisors, so it comes back as a small number when SetValues divides by the same
    // value.
    sword->level = 150;
    sword->attributes = {{AttributeType::attack, 1e30},
                         {AttributeType::magicalDamageReduce, 3 * ItemInfo::Divisor(150, 2)}};
    sword->SetValues();
    EXPECT_THAT(sword->attributeValues, ElementsAre(DoubleEq(1.5e30), DoubleEq(6.6)));
}

TEST_F(GearTest, AMalformedItemOrRuneThrows) {
    sword->grade = 1;
    EXPECT_ANY_THROW(sword->GetModifyDescs({false, false, false, false}, userStats));
    EXPECT_ANY_THROW(sword->GetEnchantDescs());
    sword->grade = 5;
    EXPECT_ANY_THROW(sword->SetValues());
    sword->grade = 0;
    sword->attributes[AttributeType::haste] = 1;
    EXPECT_ANY_THROW(sword->SetValues()) << "a fifth enchant";
    EXPECT_ANY_THROW(Rune(1, 0, 0, 77));

    // The extra haste option is still there, so level 0 must be settled before the options are
    // counted.
    sword->level = 0;
    sword->SetValues();
    EXPECT_THAT(sword->attributeValues, ElementsAre()) << "an empty shop cell is no error";
}

TEST_F(GearTest, RunesGrowWithLevelSlotPolishAndTheAttackStat) {
    EXPECT_THAT(Rune(0, 0, 0, 0).attributeValues, ElementsAre(0, 0, 0));
    EXPECT_THAT(Rune(1, 0, 0, -1).attributeValues, ElementsAre(36'857'774, 5.0 * 36'857'774));
    EXPECT_NEAR(Rune(1, 1, 0, -1).GetValue(0), 4.079e7, 1e4);
    EXPECT_DOUBLE_EQ(Rune(2, 0, 0, ToInt(AttributeType::magicalDamageReduce)).GetValue(2), 1.6);

    const RuneInfo polished = Rune(1, 0, 3, ToInt(AttributeType::haste));
    // Polish adds a tenth of the base per step: 36.857b * 1.3 is 47.915b, cut to 47.91b, and * 1.4
    // is 51.60b. The haste option grows with level but not with polish.
    EXPECT_THAT(polished.GetUpgradeDescs(),
                ElementsAre("attack +47.91b → +279.8b", "life +239.5b → +1.399c", "haste +0.40 → +0.80"));
    EXPECT_THAT(polished.GetPolishDescs(),
                ElementsAre("attack +47.91b → +51.60b", "life +239.5b → +258.0b", "haste +0.40"));
    // Polish 10 is the last step, so the preview has no next value to show.
    EXPECT_EQ(Rune(1, 0, 10, -1).GetPolishDescs(), Rune(1, 0, 10, -1).GetDescs());

    // Doubling the attack stat doubles the rune's life as well, from 5 to 10 times the base.
    userStats[UserStat::attack] = 2;
    EXPECT_NEAR(Rune(1, 0, 0, -1).GetValue(1), 10.0 * 36'857'774, 10);
}

}  // namespace
}  // namespace lantern
