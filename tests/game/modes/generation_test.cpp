/*
 * Checks how stages and dungeons are generated from their level and from the shared random
 * generator. Plain tests compare rewards, species and wave sizes with fixed tables, while those
 * that draw enemies or ask the running systems log in first. Where randomness is involved the
 * generator is seeded, so the order in which draws are made is part of what is tested. The last
 * test shows that a level is generated once and then kept.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/foundation/rules/random_mt.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/modes/modes_fixture.h"

namespace lantern {
namespace {

// A species spans eight levels, and the second four use its M form: 5 gives Slime1M, 9 gives
// Slime2. An enemy has the level that opens its group of four, so stage 16 has level 13.
TEST(StageGeneration, FollowsFromTheLevel) {
    const struct {
        int level;
        double gold, ingot, exp;
        std::size_t count;
        const char* species;
        int enemyLevel;
    } cases[] = {{1, 8, 1, 4, 1, "Slime1", 1},           {2, 12, 2, 7, 2, "Slime1", 1},
                 {3, 18, 3, 12, 4, "Slime1", 1},         {4, 27, 4, 22, 8, "Slime1", 1},
                 {5, 40, 5, 40, 1, "Slime1M", 5},        {9, 205, 9, 412, 1, "Slime2", 9},
                 {16, 3503, 16, 23823, 8, "Slime2M", 13}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        const StageInfo stage(expected.level);
        EXPECT_THAT(stage.rewards, testing::ElementsAre(TOLReward(TOLReward::Type::gold, expected.gold),
                                                        TOLReward(TOLReward::Type::ingot, expected.ingot),
                                                        TOLReward(TOLReward::Type::exp, expected.exp)));
        ASSERT_EQ(stage.characterInfos.size(), expected.count);
        EXPECT_EQ(stage.characterInfos.back().uniqueId, expected.species);
        EXPECT_EQ(stage.characterInfos.back().level, expected.enemyLevel);
    }
}

TEST(StageGeneration, LateStagesKeepTheLastSpeciesAndTheirHugeAmounts) {
    const StageInfo stage(240);
    // At this size an exact comparison with a short literal would fail, so the ratio is held to
    // within a thousandth.
    EXPECT_NEAR(stage.rewards[0].amount / 9.75e42, 1, 0.001);
    EXPECT_EQ(stage.rewards[1].amount, 2152);
    EXPECT_NEAR(stage.rewards[2].amount / 5.62e60, 1, 0.001);
    EXPECT_EQ(stage.characterInfos[0].uniqueId, "Slime30M");
    // Level 240 is the last of species 30, as 30 * 8 = 240. Level 241 would need a thirty-first,
    // so the thirtieth starts over in its plain form.
    EXPECT_EQ(StageInfo(241).characterInfos[0].uniqueId, "Slime30");
}

TEST(DungeonGeneration, WavesHaveTheirSizes) {
    using enum DungeonType;
    // Wave 7 lies past the six of a normal dungeon and has size 0.
    const std::tuple<DungeonType, int, std::set<int>> cases[] = {
        {Normal, 1, {1, 2}},     {Normal, 2, {3}},    {Normal, 3, {4}},         {Normal, 4, {6, 7}},
        {Normal, 5, {8, 9}},     {Normal, 6, {1, 2}}, {Normal, 7, {0}},         {Defense, 1, {1, 2, 3}},
        {Defense, 3, {3, 4, 5}}, {Defense, 50, {16}}, {Defense, 48, {1, 2, 3}}, {Defense, 2, {3, 4, 5, 6, 7}}};
    RandomMT::SetSeed(1);
    for (const auto& [type, wave, expected] : cases) {
        std::set<int> sizes;
        // The sets must match exactly, so each possible size has to turn up within 200 draws; the
        // fixed seed makes that the same in every run.
        for (int draw = 0; draw < 200; ++draw) sizes.insert(DungeonInfo::DrawWaveSize(type, wave));
        EXPECT_EQ(sizes, expected) << "wave " << wave;
    }
}

using Generation = ModesTest;

TEST_F(Generation, AWaveDrawsItsSizeAndThenEachSpeciesAndPlace) {
    LogIn();
    const DungeonInfo dungeon(1);
    RandomMT::SetSeed(6);
    ASSERT_EQ(DungeonInfo::DrawWaveSize(DungeonType::Normal, 2), 3);
    const auto enemy = dungeon.DrawEnemy(DungeonType::Normal, 2, 0).value();
    const auto king = dungeon.DrawEnemy(DungeonType::Normal, 6, 0).value();

    // The same seed replays the draws by hand in their order: the wave size, then species, x and z
    // of the enemy, then x of the king. An added, dropped or swapped draw shifts all that follow,
    // and so would reordering the expectations below.
    RandomMT::SetSeed(6);
    // This draw stands for the wave size and its value isn't needed.
    RandomMT::instance.RandomInt();
    const int species = RandomMT::Range(0, 4);
    // Two of the four species numbers give a warrior, who stands further ahead or behind in x than
    // the mage and archer.
    const bool warrior = species < 2;
    EXPECT_EQ(enemy.row->uniqueId, warrior ? "SkeletonWarrior6" : species == 2 ? "SkeletonMage6" : "SkeletonArcher6");
    EXPECT_EQ(enemy.position.x, warrior ? RandomMT::Range(-5.0F, -3.3F) : RandomMT::Range(-3.0F, -1.6F));
    EXPECT_EQ(enemy.position.z, warrior ? RandomMT::Range(-1.0F, 1.0F) : RandomMT::Range(-2.0F, 2.0F));
    EXPECT_EQ(enemy.build.level, 46);
    EXPECT_EQ(king.row->uniqueId, "SkeletonKing6");
    EXPECT_EQ(king.position.x, RandomMT::Range(-2.0F, -1.5F));
}

TEST_F(Generation, ADefenceChangesTheLevelButNotTheTier) {
    LogIn();
    // In dungeon 1 the level climbs from 44 to 52 over the waves, yet the species keep the ending
    // 6. No wave here brings a king.
    for (const auto& [dungeon, wave, level, tier] :
         {std::tuple{1, 1, 44, "6"}, {1, 6, 45, "6"}, {1, 50, 52, "6"}, {200, 12, 245, "20"}}) {
        const auto enemy = DungeonInfo(dungeon).DrawEnemy(DungeonType::Defense, wave, 0).value();
        EXPECT_EQ(enemy.build.level, level);
        EXPECT_THAT(enemy.row->uniqueId, testing::AllOf(testing::EndsWith(tier), Not(testing::HasSubstr("King"))));
    }
}

TEST_F(Generation, OnlyALevelsFirstRequestRestartsTheRandomSequence) {
    LogIn();
    const auto stage = Stages().GetStageInfos(80).at(0);
    // The first request for a level seeds the generator with that level.
    EXPECT_EQ(RandomMT::seed(), 80);
    const auto dungeon = Dungeons().GetDungeonInfos(4).at(0);
    EXPECT_EQ(RandomMT::seed(), 4);
    // Asking for dungeon 4 also fills the list up to it.
    EXPECT_EQ(Info().dungeonClearInfos.size(), 4U);

    // A seed that no request here would set: if it is still there at the end, the repeated
    // requests came from what was kept.
    RandomMT::SetSeed(1000);
    EXPECT_EQ(Stages().GetStageInfos(80).at(0), stage);
    EXPECT_EQ(Dungeons().GetDungeonInfos(4).at(0), dungeon);
    EXPECT_EQ(RandomMT::seed(), 1000);

    EXPECT_EQ(Stages().GetNextStageInfo(stage)->stageLevel, 81);
    // A stage built anew has the same level but isn't the one that was kept, so no next stage is
    // found for it.
    EXPECT_FALSE(Stages().GetNextStageInfo(MakeShared<StageInfo>(80)));
}

}  // namespace
}  // namespace lantern
