/*
 * Checks the table of stat cells, with a row per ValueType and a column per AttributeType, that
 * turns a character's build into final values, rates and power. Changing one cell can also move
 * cells linked to it, and which ones depends on the row and on csvData, so csvData is set before
 * the changes. FinalValue combines the rows of one attribute, GetRate turns points into a rate,
 * and GetPower sums up the sheet without its buffs. Bonuses go on and come off through paired
 * calls, which is why a copy taken earlier serves as the yardstick.
 */
#include "game/character/rules/stat_sheet.h"

#include <gmock/gmock.h>

#include "game/character/small_tables.h"

namespace lantern {
namespace {

using enum AttributeType;
using enum ValueType;

class StatSheetTest : public testing::Test {
protected:
    // Members are built before this body runs, so the tables are filled by the time Row is called.
    // The sheet keeps a pointer to the row, and tables, declared first, outlives it.
    StatSheetTest() { sheet.csvData = &SmallTables::Row("Warrior"); }

    SmallTables tables;
    StatSheet sheet;
};

// Strength feeds attack for the Warrior, and agility does so for the Archer. In the Base row a
// point of stamina gives 5 life, so 2 give 10. In multiplier rows such as MultiplyBuff the linked
// cells gain the same 2, and the stat's rank and the points that hang on it join in.
TEST_F(StatSheetTest, AChangeReachesExactlyItsLinkedCells) {
    const struct {
        const char* character;
        ValueType row;
        AttributeType attribute;
        std::map<AttributeType, double> gains;
    } cases[] = {
        {"Warrior", AddItem, strength, {{strength, 2}, {attack, 2}}},
        {"Archer", AddItem, strength, {{strength, 2}}},
        {"Warrior", AddRate, strength, {{strength, 2}, {attack, 2}}},
        {"Warrior", MultiplyRate, intellect, {{intellect, 2}}},
        {"Warrior", Base, stamina, {{stamina, 2}, {life, 10}}},
        {"Warrior",
         MultiplyBuff,
         strength,
         {{strength, 2}, {attack, 2}, {strengthRank, 2}, {criticalValue, 2}, {criticalValueReduce, 2}}},
        {"Archer",
         MultiplyItem,
         agility,
         {{agility, 2}, {attack, 2}, {agilityRank, 2}, {hitRatePoint, 2}, {dodgeRatePoint, 2}}},
        {"Archer",
         MultiplyTotal,
         intellect,
         {{intellect, 2}, {intellectRank, 2}, {criticalRatePoint, 2}, {criticalResist, 2}}},
        {"Warrior",
         MultiplyBase,
         stamina,
         {{stamina, 2}, {life, 2}, {staminaRank, 2}, {physicalDamageReduce, 2}, {magicalDamageReduce, 2}}},
        {"Warrior", MultiplyBuff, haste, {{haste, 2}}},
    };
    for (const auto& [character, row, attribute, gains] : cases) {
        StatSheet changed;
        changed.csvData = &SmallTables::Row(character);
        changed.AddStatValue(row, attribute, 2);
        // Starts from an untouched sheet and compares the whole table, so a change that strays
        // into an unlisted cell fails too.
        auto expected = StatSheet().stats;
        for (const auto& [linked, gain] : gains) expected[row][linked] += gain;
        EXPECT_EQ(changed.stats, expected) << character << " " << EnumName(row) << " " << EnumName(attribute);
    }
}

TEST_F(StatSheetTest, StaminaFeedsLifeWhenSetOrAddedButNotWhenMultiplied) {
    sheet.AddStatValue(Base, stamina, 4);
    // Setting replaces the 4, and life follows to 6 * 5 = 30. Adding the new life to the 20
    // already there would give 50.
    sheet.SetStatValue(Base, stamina, 6);
    EXPECT_EQ(sheet.MaxLife(), 30);
    sheet.MultiplyStatValue(Base, stamina, 2);
    EXPECT_EQ(sheet.stamina, 12);
    EXPECT_EQ(sheet.MaxLife(), 30);
}

TEST_F(StatSheetTest, EachRowHasItsPlaceInEveryFinalValue) {
    for (const AttributeType attribute : EnumValues<AttributeType>()) {
        // A fresh copy per attribute, because setting one such as strength also moves its linked
        // cells and would spoil a later check.
        StatSheet fresh = sheet;
        for (const auto& [row, value] : std::map<ValueType, double>{{Base, 1},
                                                                    {AddItem, 2},
                                                                    {MultiplyItem, 3},
                                                                    {AddETC, 5},
                                                                    {MultiplyETC, 7},
                                                                    {MultiplyBase, 11},
                                                                    {MultiplyTotal, 13},
                                                                    {MultiplyBuff, 17},
                                                                    {AddRate, 99}}) {
            fresh.SetStatValue(row, attribute, value);
        }
        // The values other than the base 1 are distinct primes, so one used in the wrong place
        // shows: (1 + 6 + 35) * 2431 = 102102. The 99 in AddRate must not appear, since it belongs
        // to the rates.
        EXPECT_EQ(fresh.FinalValue(attribute), (1 + 2 * 3 + 5 * 7) * 11 * 13 * 17) << EnumName(attribute);
    }
}

TEST_F(StatSheetTest, EveryKindOfBonusComesOffAgain) {
    const auto character = SmallTables::Character("Warrior", 3);
    sheet.RebuildBase(*character, {});
    // Taken after the base is built and before the bonuses, so this is the state that removal has
    // to reach.
    const StatSheet before = sheet;

    character->equippedItems[4] = SmallTables::Sword();
    *character->runes[1] = {};
    character->runes[1]->level = 1;
    character->adventures = {
        MakeShared<AdventureInfo>(AdventureInfo{.state = AdventureState::Ready, .uniqueId = "sharpen", .level = 4})};
    UserStats userStats{};
    // Rune attack starts near 37 million, where doubles are too coarse for a 1e-9 comparison after
    // adding and subtracting. This factor brings it down to about 37.
    userStats[UserStat::attack] = 1e-6;
    sheet.ApplyGear(*character, 0, userStats);
    sheet.ApplyAdventures(*character);
    const auto forEachCell = [](auto change) {
        for (const ValueType row : EnumValues<ValueType>()) {
            for (const AttributeType attribute : EnumValues<AttributeType>()) change(row, attribute);
        }
    };
    forEachCell([&](ValueType row, AttributeType attribute) {
        // Each kind of row has its own way back: ReReverseStatValue undoes ReverseStatValue,
        // DivideStatValue undoes MultiplyStatValue, and the other rows take the negative amount.
        // The return ends the visit, so a row gets one kind of change.
        if (row == ReverseRate || row == ReverseRateBuff) return sheet.ReverseStatValue(row, attribute, 0.3);
        if (row == MultiplyTotal || row == MultiplyBuff) return sheet.MultiplyStatValue(row, attribute, 1.7);
        sheet.AddStatValue(row, attribute, 0.9);
    });
    // Makes sure the bonuses took hold; otherwise the comparison at the end would pass without
    // proving anything.
    EXPECT_GT(sheet.GetPower(), 10 * before.GetPower());

    // The build was put on first and also comes off first, so removal must not depend on undoing
    // changes in reverse order.
    sheet.RemoveBuild(*character);
    forEachCell([&](ValueType row, AttributeType attribute) {
        if (row == ReverseRate || row == ReverseRateBuff) return sheet.ReReverseStatValue(row, attribute, 0.3);
        if (row == MultiplyTotal || row == MultiplyBuff) return sheet.DivideStatValue(row, attribute, 1.7);
        sheet.AddStatValue(row, attribute, -0.9);
    });
    // The comparison allows a tiny gap, because adding and then subtracting doubles need not
    // restore the exact bits.
    for (const AttributeType attribute : EnumValues<AttributeType>()) {
        EXPECT_NEAR(sheet.FinalValue(attribute), before.FinalValue(attribute), 1e-9) << EnumName(attribute);
        EXPECT_NEAR(sheet.GetRate(attribute), before.GetRate(attribute), 1e-9) << EnumName(attribute);
    }
}

TEST_F(StatSheetTest, TheBaseRowGrowsWithLevelAndSoulUpgrades) {
    const auto character = SmallTables::Character("Warrior", 3);
    character->grade = 2;
    character->upgrade = 1;
    // The 1000 would stand out at once in attack, life or agility, which must not take a flat
    // bonus from here. The two attributes set below do take theirs.
    std::vector<double> flat(kAttributeCount, 1000);
    flat[ToInt(criticalValue)] = 5;
    flat[ToInt(haste)] = 7;

    // The second pass shows that RebuildBase starts afresh instead of adding to its last result.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        sheet.RebuildBase(*character, flat);
        // Level 3 is two steps of 1.45, or 2.1025. Grade 2 with one upgrade counts two soul
        // upgrades, so attack gains 1.15 twice (1.3225) and life 1.2 twice (1.44). Strength 4 adds
        // to attack, and stamina 1 adds 5 life.
        EXPECT_DOUBLE_EQ(sheet.attack, 2.1025 * (10 + 4) * 1.3225);
        EXPECT_DOUBLE_EQ(sheet.MaxLife(), 2.1025 * (100 + 5 * 1) * 1.44 * 2);
        EXPECT_DOUBLE_EQ(sheet.agility, 2.1025 * 3);
        EXPECT_EQ(sheet.agilityRank, 3);
        EXPECT_EQ(sheet.criticalValue, 4 + 5);
        EXPECT_EQ(sheet.haste, 7);
    }
    // An empty list passes as no bonus, but one of the wrong length is refused.
    EXPECT_ANY_THROW(sheet.RebuildBase(*character, std::vector<double>(3)));

    character->level = 50;
    sheet.RebuildBase(*character, {});
    EXPECT_DOUBLE_EQ(sheet.stats[MultiplyBase][life], 1.44 * 2) << "beyond the table the last real level counts";
    // This row brings no doubling of life, so the 1.44 from the soul upgrades stands alone.
    sheet.csvData = &SmallTables::Row("Slime");
    sheet.RebuildBase(*character, {});
    EXPECT_DOUBLE_EQ(sheet.stats[MultiplyBase][life], 1.44);
}

TEST_F(StatSheetTest, PointsTurnIntoRates) {
    const struct {
        AttributeType attribute;
        double atZero;
        double atSixty;
    } cases[] = {{criticalRatePoint, 0.02, 0.62},
                 {criticalValue, 2, 8},
                 {haste, 0, 0.6},
                 {dodgeRatePoint, 0, 6.0 / 11},
                 {criticalResist, -0.02, 0.58},
                 {criticalValueReduce, -0.2, 5.8},
                 {drainLife, 0, 1},
                 {healUp, 0, 0.6},
                 {attack, 0, 0}};
    // By these cases criticalRatePoint starts at 0.02 and gains 0.01 a point, criticalValue starts
    // at 2 and gains 0.1, and dodge is points / (points + 50), so 60 / 110. Attack has no rate and
    // stays at 0.
    for (const auto& [attribute, atZero, atSixty] : cases) {
        EXPECT_DOUBLE_EQ(sheet.GetRate(attribute), atZero) << EnumName(attribute);
        sheet.AddStatValue(Base, attribute, 60);
        EXPECT_DOUBLE_EQ(sheet.GetRate(attribute), atSixty) << EnumName(attribute);
    }
}

TEST_F(StatSheetTest, RatesAddThenJoinThenMultiplyThenCap) {
    for (const AttributeType attribute : {penetration, reflection}) {
        sheet.AddStatValue(Base, attribute, 50);
        sheet.AddStatValue(AddRate, attribute, 0.1);
        sheet.ReverseStatValue(ReverseRate, attribute, 0.5);
        sheet.MultiplyStatValue(MultiplyRate, attribute, 2);
    }
    // The 50 points give 0.5, and AddRate makes it 0.6. Joining 0.5 closes half of the 0.4 still
    // open, for 0.8, and doubling gives 1.6. Penetration may pass 1, while reflection is capped
    // there.
    EXPECT_DOUBLE_EQ(sheet.GetRate(penetration), 1.6);
    EXPECT_EQ(sheet.GetRate(reflection), 1);
    EXPECT_EQ(sheet.GetRateOri(reflection), 1);
}

TEST_F(StatSheetTest, BuffsMoveCombatRatesButNotShownRatesOrPower) {
    sheet.RebuildBase(*SmallTables::Character("Warrior"), {});
    // Attack is 10 + 4, and life is (100 + 5) * 2 = 210, of which a fifth counts. Both parts grow
    // by 1% for each point summed in their brackets.
    const double power = 14 * (1 + 0.01 * (2 + 4 + 3)) + 210 * 0.2 * (1 + 0.01 * (1 + 3 + 2 + 4));
    EXPECT_DOUBLE_EQ(sheet.GetPower(), power);

    // Reflection goes into the base row and is no buff, yet it does not count towards power
    // either.
    sheet.AddStatValue(Base, reflection, 500);
    sheet.MultiplyStatValue(MultiplyBuff, agility, 2);
    sheet.MultiplyStatValue(MultiplyBuff, life, 3);
    sheet.AddStatValue(AddRateBuff, dodgeRatePoint, 0.1);
    sheet.ReverseStatValue(ReverseRateBuff, dodgeRatePoint, 0.5);
    sheet.MultiplyStatValue(MultiplyRateBuff, dodgeRatePoint, 3);
    // The agility buff doubles the dodge points from 3 to 6, which gives 6 / 56. AddRateBuff adds
    // 0.1, ReverseRateBuff halves the gap to 1, and MultiplyRateBuff triples the result, which may
    // pass 1. GetRateOri stays at the unbuffed 3 / 53.
    EXPECT_DOUBLE_EQ(sheet.GetRate(dodgeRatePoint), (1 - (1 - 6.0 / 56 - 0.1) * 0.5) * 3);
    EXPECT_DOUBLE_EQ(sheet.GetRateOri(dodgeRatePoint), 3.0 / 53);
    EXPECT_DOUBLE_EQ(sheet.GetPower(), power);
}

TEST_F(StatSheetTest, AnItemAddsItsValuesAndItsRanks) {
    sheet.SetItemAttributes(*SmallTables::Sword(), true);
    // The sword's strength adds 12 to the Warrior's attack. Its rank of 2.2 also reaches
    // criticalValue, 3.3 + 2.2 = 5.5, and criticalValueReduce, while the agility rank of 1.65
    // reaches hit and dodge.
    const std::map<AttributeType, double> expected{
        {attack, 150 + 12},         {strength, 12}, {strengthRank, 2.2}, {criticalValue, 5.5},
        {criticalValueReduce, 2.2}, {agility, 9},   {agilityRank, 1.65}, {hitRatePoint, 1.65},
        {dodgeRatePoint, 1.65},     {healUp, 2.75}};
    for (const AttributeType attribute : EnumValues<AttributeType>()) {
        EXPECT_DOUBLE_EQ(sheet.FinalValue(attribute), expected.contains(attribute) ? expected.at(attribute) : 0)
            << EnumName(attribute);
    }
}

TEST_F(StatSheetTest, AnUnknownRowOrAttributeThrows) {
    // A cast to an enum is not checked, so the sheet itself has to refuse a number that is too
    // high or below 0 before it reaches a cell.
    EXPECT_ANY_THROW(sheet.AddStatValue(Base, static_cast<AttributeType>(24), 1));
    EXPECT_ANY_THROW(sheet.AddStatValue(static_cast<ValueType>(-1), attack, 1));
}

}  // namespace
}  // namespace lantern
