#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/growth_rules.h"
#include "game/character/rules/item_tables.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/modes/rules/stage_rewards.h"
#include "platform/settings.h"

namespace lantern {
namespace {

/// What the game's code takes for granted about the tables in content/.
class ShippedTables : public testing::Test {
protected:
    void SetUp() override {
        CsvReader::tableKey = Settings::Load().tableKey;
        ASSERT_TRUE(LoadGameTables() && QuestCsvData::Load());
    }
};

TEST_F(ShippedTables, EveryLevelOptionAndEnemyHasItsRow) {
    EXPECT_GE(MaxLevel(), 300);
    for (int level = 1; level < std::ssize(LevelCsvData::dict); ++level) {
        EXPECT_GT(LevelCsvData::dict[level].needExp, LevelCsvData::dict[level - 1].needExp) << level;
        EXPECT_GT(LevelCsvData::dict[level].defenseMod, 0) << level;
    }
    for (int option = 0; option <= ToInt(AttributeType::healUp); ++option)
        EXPECT_NE(ItemOptionCsvData::DescOf(static_cast<AttributeType>(option)), "");

    const auto expectEnemies = [](const char* pattern, int first, int last) {
        for (int tier = first; tier <= last; ++tier)
            EXPECT_GT(CharacterCsvData::dict.At(fmt::format(fmt::runtime(pattern), tier)).life, 0);
    };
    for (const char* slime : {"Slime{}", "Slime{}M"}) expectEnemies(slime, 1, 30);
    for (const char* skeleton : {"SkeletonWarrior{}", "SkeletonMage{}", "SkeletonArcher{}", "SkeletonKing{}"})
        expectEnemies(skeleton, 6, 20);
}

TEST_F(ShippedTables, GirlsCanTrainAndArriveOneAtATime) {
    int previousStage = 0;
    for (const auto& [id, girl] : CharacterCsvData::dict) {
        if (girl.isMonster) continue;
        SCOPED_TRACE(id);
        EXPECT_GT(girl.openLevel, std::exchange(previousStage, girl.openLevel));
        EXPECT_GE(girl.openGrade, 1);
        EXPECT_EQ(std::ssize(TalentCsvData::dict.At(id)), GameConst::CharacterMaxGrade);
        EXPECT_FALSE(girl.adventureList.empty());
        for (const std::string& adventure : girl.adventureList)
            EXPECT_TRUE(AdventureCsvData::dict.Contains(adventure)) << adventure;
    }
    for (const auto& [id, row] : AdventureCsvData::dict) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(row.add10xIncrease.empty() || row.maxUpgrade <= 100);
        if (!IsRewardAdventure(row)) continue;
        EXPECT_TRUE(ParseEnum<UserStat>(id + "Haste") && !row.rewards.empty() && row.time > 0);
        EXPECT_LE(row.time + row.increaseTime * row.maxUpgrade, 10800);
    }
}

TEST_F(ShippedTables, AnAdventuresPayGrowsAtLeastAsFastAsItsPrice) {
    // Otherwise each level is a worse bargain than the one before, and the stages, whose pay grows the prices that
    // a player can meet, leave the adventure behind.
    for (const auto& [id, row] : AdventureCsvData::dict) {
        if (IsRewardAdventure(row) && row.rewardIncreaseType1 == TOLReward::IncreaseType::pow) {
            EXPECT_GE(row.rewardIncrease1, row.increasePrice) << id;
        }
    }
}

TEST_F(ShippedTables, AnAdventureBoughtUpWithTheStagesGoldKeepsPaceWithWhatTheyPayOfItsKind) {
    // Gold buys log(1.5) / log(increasePrice) levels for each stage, and so many levels must raise the pay at least as
    // much as a stage raises what a win pays of the same kind, or the adventure falls out of sight far along.
    using enum TOLReward::Type;
    const auto growth = [](double (*pay)(int)) { return std::pow(pay(200) / pay(100), 1.0 / 100); };
    const std::map<TOLReward::Type, double> stageGrowth{
        {gold, growth(StageGold)}, {exp, growth(StageExp)}, {allExp, growth(StageExp)}, {ingot, growth(StageIngot)}};
    for (const auto& [id, row] : AdventureCsvData::dict) {
        const auto stage = stageGrowth.find(row.rewardType1);
        if (!IsRewardAdventure(row) || row.rewardIncreaseType1 != TOLReward::IncreaseType::pow ||
            stage == stageGrowth.end())
            continue;
        const double levelsPerStage = std::log(growth(StageGold)) / std::log(row.increasePrice);
        EXPECT_GE(std::pow(row.rewardIncrease1, levelsPerStage), stage->second) << id;
    }
}

TEST_F(ShippedTables, NoBonusRaisesWhatNothingReads) {
    using enum AdventureCsvData::UpgradeType;
    // Of the attributes' account stats only attack counts, for runes. No stage pays artifact fragments.
    const auto isRead = [](UserStat stat) {
        return (stat == UserStat::attack || stat > UserStat::healUp) && stat != UserStat::stageArtifactFragmentUp &&
               stat != UserStat::enchantBonus && !std::string(EnumName(stat)).ends_with("LuckyComplete");
    };
    for (const auto& [id, artifact] : ArtifactCsvData::dict) EXPECT_TRUE(isRead(artifact.stat)) << id;
    for (const auto& [id, adventure] : AdventureCsvData::dict)
        EXPECT_TRUE(adventure.upgradeType == userStat ? isRead(adventure.upgradeStat)
                                                      : adventure.upgradeType != statAllAdd)
            << id;
    for (const auto& [id, pet] : PetCsvData::dict) {
        for (int slot = 0; slot < GameConst::PetMaxUpgrade; ++slot) {
            const bool addsPoints = pet.types[slot] == statAllAdd && pet.attributes[slot] > AttributeType::stamina;
            EXPECT_TRUE(addsPoints || (pet.types[slot] == userStat && isRead(pet.stats[slot]))) << id << slot;
        }
    }
}

TEST_F(ShippedTables, ProductsHaveThePricesThatTheirCountersNeed) {
    for (const auto& [id, product] : ShopCsvData::dict) {
        const std::size_t least =
            product.dayLimit > 0 || id.ends_with("reward_up") ? 2 : product.priceType != ShopCsvData::PriceType::ad;
        EXPECT_GE(product.intPrices.size(), least) << id;
    }
    for (const char* id : {"sale_pvp_5000", "etc_speed2x", "etc_dungeon2x", "etc_itemShopExpand", "itemShopTicket_pack",
                           "shop_dungeonTicket", "gold_reward_up", "exp_reward_up", "ingot_reward_up"}) {
        EXPECT_TRUE(ShopCsvData::dict.Contains(id)) << id;
    }
}

}  // namespace
}  // namespace lantern
