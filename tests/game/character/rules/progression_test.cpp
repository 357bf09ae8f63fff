/*
 * Pins down the arithmetic of growth: levels, soul upgrades, prices, account stats and adventures.
 * The rules are free functions over plain records, so no scene is needed; SmallTables supplies the
 * rows they look up, and the tests set the record's fields directly. The case tables sit at the
 * edges of a rule, where a count is capped, a price falls back or a number no longer fits.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/collection_prices.h"
#include "game/character/rules/growth_rules.h"
#include "game/character/small_tables.h"
#include "game/profile/rules/user_info.h"

namespace lantern {
namespace {

class ProgressionTest : public testing::Test {
protected:
    SmallTables tables;
    Shared<CharacterInfo> warrior = SmallTables::Character("Warrior");
    UserStats userStats = StartingUserStats();
};

TEST_F(ProgressionTest, LevellingStopsAtTheLastRealRowAndKeepsTheSurplus) {
    EXPECT_EQ(GainExp(*warrior, 99), 0);
    EXPECT_EQ(GainExp(*warrior, 1), 1);
    EXPECT_EQ(warrior->exp, 0);
    // The costs fit 100 * level, so going from level 2 to 10 takes 200 + 300 and so on up to 900,
    // which is 4400. The climb stops there and the rest stays in exp.
    EXPECT_EQ(GainExp(*warrior, 1e6), 8);
    EXPECT_EQ(warrior->level, 10);
    EXPECT_EQ(warrior->exp, 1e6 - 4400);
}

TEST_F(ProgressionTest, SoulUpgradesAddUpAcrossGrades) {
    // The columns are grade, upgrade, total and stones. Finished grades count in full: grade 3
    // with 2 upgrades is 1 step from grade 1, 2 from grade 2 and its own 2, which makes 5. For the
    // same reason grade 2 with none equals grade 1 with one.
    const int cases[][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 10}, {2, 0, 1, 10}, {3, 2, 5, 80}, {6, 2, 21, 690}};
    for (const auto& [grade, upgrade, total, stones] : cases) {
        warrior->grade = grade;
        warrior->upgrade = upgrade;
        EXPECT_EQ(TotalUpgrade(*warrior), total) << grade;
        EXPECT_EQ(TotalUpgradePrice(*warrior, 1), stones) << grade;
    }
    warrior->grade = 9;
    EXPECT_ANY_THROW(TotalUpgrade(*warrior));
}

TEST_F(ProgressionTest, CharacterPrices) {
    EXPECT_EQ(CharacterEvolvePrice(*warrior), 20);
    EXPECT_EQ(CharacterEvolvePrice(*SmallTables::Character("Archer")), 100);
    warrior->grade = 2;
    EXPECT_EQ(CharacterEvolvePrice(*warrior), 600);

    CharacterCsvData row;
    row.openLevel = 30;
    // The count comes from the server, so it may be anything.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each step short of openLevel costs 1000: 30 - 10 = 20 gives 20'000, while 21 short gives -1.
    // At kLeast the difference does not fit an int, so a plain int subtraction would overflow
    // before the limit is tested.
    for (const auto& [cleared, price] :
         std::map<int, int>{{kLeast, -1}, {9, -1}, {10, 20'000}, {29, 1000}, {30, 0}, {40, 0}, {kMost, 0}}) {
        EXPECT_EQ(CharacterBuyPrice(row, cleared), price) << cleared;
    }
}

TEST_F(ProgressionTest, ArtifactAndRunePrices) {
    EXPECT_EQ(ArtifactUpgradePrice({.level = 1, .grade = 1}), 100);
    EXPECT_EQ(ArtifactUpgradePrice({.level = 3, .grade = 2}), 1200);
    // Grades 0 and 6 lie outside the priced range and get the same two fallback prices.
    for (const auto& [grade, evolve, create] :
         {std::array{0, 10'000, 100'000}, {1, 100, 40}, {5, 2800, 50'000}, {6, 10'000, 100'000}}) {
        EXPECT_EQ(ArtifactEvolvePrice({.grade = grade}), evolve);
        EXPECT_EQ(ArtifactCreatePrice(grade), create);
    }

    RuneInfo rune;
    EXPECT_EQ(RuneUpgradePrice(rune), 10);
    rune.level = 1;
    EXPECT_EQ(RunePolishPrice(rune), 303);
    EXPECT_EQ(RunePolishPrice(rune, 1), 1215);
    rune.idx = 2;
    EXPECT_EQ(RuneUpgradePrice(rune), 170);
}

TEST_F(ProgressionTest, AccountStatsFoldArtifactsThenPetsThenAdventuresThenBoosts) {
    UserInfo account;
    account.artifacts["Purse"] = MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "Purse", .level = 5});
    account.myPets = {MakeShared<PetInfo>("Fox", 0)};
    account.myPets[0]->upgrade = 3;
    // The Ready adventure at level 3 counts. The second one is not Ready, so its level 9 must
    // leave no trace.
    warrior->adventures = {
        MakeShared<AdventureInfo>(AdventureInfo{.state = AdventureState::Ready, .uniqueId = "haggle", .level = 3}),
        MakeShared<AdventureInfo>(AdventureInfo{.uniqueId = "haggle", .level = 9})};
    account.myCharacters = {warrior};
    account.periodProducts["gold_reward_up_count"] = 1;

    const UserStats stats = AccountStats(account);
    // Artifact level 5 lifts 1 to 1.5, the pet multiplies by 1.1, two adventure raises add 0.5,
    // and the boost multiplies it all by 100. Swapping two neighbouring steps would give another
    // number. The cast keeps the float's rounding, which the exact comparison needs.
    EXPECT_EQ(stats[UserStat::stageGoldUp], (1.5 * static_cast<double>(1.1F) + 0.5) * 100);
    EXPECT_EQ(stats[UserStat::speedUp], 0.5);
    EXPECT_EQ(stats[UserStat::haste], 1) << "a flat slot is no account stat";
    // The pet's flat haste goes into statAllAdd, indexed by attribute, instead of into the account
    // stats.
    AddPetFlatBonuses(account.myPets, account.statAllAdd);
    EXPECT_EQ(account.statAllAdd[ToInt(AttributeType::haste)], 7);

    account.myPets[0]->upgrade = 6;
    EXPECT_ANY_THROW(AccountStats(account));
}

TEST_F(ProgressionTest, AnAdventureRaisedStepByStepEqualsOneLoadedAtThatLevel) {
    AdventureCsvData& row = AdventureCsvData::dict.At("haggle");
    row.upgradeRate = 1.1;
    row.add10xIncrease = {1, 1, 2, 3, 4};
    row.add10xIncreaseTotal = {0, 0, 1, 3, 6};
    using enum TOLReward::IncreaseType;
    // Three raises lead from level 1 to level 4: 1 + 3 * 1.1 = 4.3, then 1 + (1 + 2 + 3) = 7, and
    // 1.1 cubed = 1.331. For add10x the sum 6 also stands ready in add10xIncreaseTotal, so the two
    // columns have to agree.
    for (const auto& [rule, expected] : {std::pair(add, 4.3), {add10x, 7}, {pow, 1.331}}) {
        row.upgradeIncreaseType = rule;
        AdventureInfo adventure{.state = AdventureState::Ready, .uniqueId = "haggle"};
        UserStats stepped = userStats;
        UserStats loaded = userStats;
        while (adventure.level++ < 4) ApplyNewestAdventureLevel(stepped, adventure);
        // The loop raises the level before each call and once more as it ends, so it stands at 5
        // here and has to go back to 4 for the loaded path.
        adventure.level = 4;
        ApplyAdventureLevels(loaded, adventure);
        EXPECT_DOUBLE_EQ(stepped[UserStat::stageGoldUp], expected);
        EXPECT_DOUBLE_EQ(loaded[UserStat::stageGoldUp], expected);
    }
}

TEST_F(ProgressionTest, StageBonusesGrowWithTopGradeCharactersInSinglePrecision) {
    warrior->grade = 6;
    // Two of the three characters have grade 6, so the bonus applies twice. The product is formed
    // in float and then widened; a product in double would fail the exact comparison.
    const std::vector characters{warrior, warrior, SmallTables::Character("Archer")};
    userStats[UserStat::stageGoldUpBy6] = 1.1;
    userStats[UserStat::stageIngotUp] = 2;
    userStats[UserStat::multiplyIngot] = 3;
    EXPECT_EQ(EffectiveUserStat(userStats, UserStat::stageGoldUp, characters), static_cast<double>(1.1F * 1.1F));
    EXPECT_EQ(EffectiveUserStat(userStats, UserStat::stageExpUp, characters), 1);
    EXPECT_EQ(EffectiveUserStat(userStats, UserStat::stageIngotUp, characters), 6);
}

TEST_F(ProgressionTest, AdventureTimesRewardsAndPrices) {
    const AdventureCsvData& earning = AdventureCsvData::dict.At("earning");
    // A stat of 0 has to count as no haste, because dividing by it would give no usable time. With
    // a haste of 2 the same run takes half as long.
    EXPECT_EQ(AdventureTime(earning, 3, UserStats{}), 4800) << "before the login every stat is 0";
    userStats[UserStat::earningHaste] = 2;
    userStats[UserStat::earningRewardUp] = 3;
    userStats[UserStat::earningLevelUpBonus] = 4;
    EXPECT_EQ(AdventureTime(earning, 3, userStats), 2400);
    EXPECT_EQ(AdventureTime(AdventureCsvData::dict.At("sharpen"), 3, userStats), 240);
    EXPECT_EQ(AdventureReward(earning, 3, userStats, 2), 10 * 4 * 3 * 2);
    EXPECT_EQ(AdventureReward(AdventureCsvData::dict.At("making"), 3, userStats), 3);
    EXPECT_EQ(AdventureUpgradePrice(earning, 3, userStats), 50);
    EXPECT_EQ(AdventureUpgradePrice(earning, 0, userStats), 12.5);

    // A run is done when its time reaches 0, and every further 3600 seconds finish another, so
    // -3600 gives 2. At -49 hours that would make 50, but the count stops at 25.
    for (const auto& [remainTime, runs] : {std::pair(0.5F, 0), {0, 1}, {-3599, 1}, {-3600, 2}, {-49 * 3600, 25}}) {
        EXPECT_EQ(FinishedRuns(remainTime, 3600), runs) << remainTime;
    }
    // Completing doubles with each use, 180 * 2 * 2 * 2 = 1440, and holds at 2880 from the fourth.
    // The upgrade price moves later: it is still 472 at four uses and reaches 944 by six.
    for (const auto& [used, complete, upgrade] :
         {std::array{0, 180, 59}, {3, 1440, 472}, {4, 2880, 472}, {6, 2880, 944}}) {
        EXPECT_EQ(AdventureCompleteNowPrice(used), complete);
        EXPECT_EQ(AdventureUpgradeNowPrice(earning, 20, used), upgrade);
    }
}

}  // namespace
}  // namespace lantern
