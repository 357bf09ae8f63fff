#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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
#include "game/profile/rules/purchase_rules.h"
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
    // a player can meet, leave the adventure behind. A win's ingots grow by a fiftieth a stage where its gold grows by
    // half, so ingots paid at that pace would bury every other source of them; what they follow is a win's ingots.
    for (const auto& [id, row] : AdventureCsvData::dict) {
        if (IsRewardAdventure(row) && row.rewardIncreaseType1 == TOLReward::IncreaseType::pow &&
            row.rewardType1 != TOLReward::Type::ingot) {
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

/// A paying adventure far along the road, with every level bought that cost no more than six wins' gold of its stage,
/// as a player who keeps it worth running holds it (and as the advanced account is made).
struct BoughtAdventure {
    const AdventureCsvData& row;
    int stage;
    int level;

    BoughtAdventure(const AdventureCsvData& adventure, int at) : row(adventure), stage(at), level(LevelAt(at)) {}

    int LevelAt(int at) const {
        int bought = 1;
        while (bought < row.maxUpgrade && AdventureUpgradePrice(row, bought, {}) <= 6 * StageGold(at)) ++bought;
        return bought;
    }
    /// What one run pays, counted in wins of the stage.
    double RunInWins() const {
        using enum TOLReward::Type;
        const double win = row.rewardType1 == gold    ? StageGold(stage)
                           : row.rewardType1 == ingot ? StageIngot(stage)
                                                      : StageExp(stage);
        return AdventureReward(row, level, {}) / win;
    }
};

/// The adventures that pay what wins pay, by their kind, at the stages where the road is read.
std::vector<BoughtAdventure> FarAdventures(const std::vector<TOLReward::Type>& kinds) {
    std::vector<BoughtAdventure> bought;
    for (const int stage : {60, 100, 240}) {
        for (const auto& [id, row] : AdventureCsvData::dict) {
            if (IsRewardAdventure(row) && row.rewardIncreaseType1 == TOLReward::IncreaseType::pow &&
                std::ranges::find(kinds, row.rewardType1) != kinds.end())
                bought.emplace_back(row, stage);
        }
    }
    return bought;
}

TEST_F(ShippedTables, AnAdventureBoughtUpWithTheStagesPaysAFewWinsARun) {
    // Less, and a run is not worth starting; much more, and it makes the wins and their boost pointless.
    using enum TOLReward::Type;
    for (const BoughtAdventure& adventure : FarAdventures({gold, exp, allExp, ingot})) {
        SCOPED_TRACE(fmt::format("{} Lv{} at stage {}", adventure.row.uniqueId, adventure.level, adventure.stage));
        EXPECT_THAT(adventure.RunInWins(), testing::AllOf(testing::Ge(0.25), testing::Le(4)));
    }
}

TEST_F(ShippedTables, TheLevelsOfFortyStagesAreCaughtUpInANight) {
    // A player back from forty stages of fights finds each level upgraded within half an hour, and the adventure level
    // with the stages again by the next morning.
    for (const auto& [id, row] : AdventureCsvData::dict) {
        if (!IsRewardAdventure(row) || row.rewardIncreaseType1 != TOLReward::IncreaseType::pow) continue;
        const BoughtAdventure from(row, 60), to(row, 100);
        float longest = 0, seconds = 0;
        for (int level = from.level; level < to.level; ++level) {
            longest = std::max(longest, AdventureUpgradeTime(row, level));
            seconds += AdventureUpgradeTime(row, level);
        }
        EXPECT_LE(longest, 30 * 60) << id;
        EXPECT_LE(seconds, 8 * 3600) << id;
    }
}

TEST_F(ShippedTables, TheDaysFirstCompleteNowSitsAmongTheBoostsOfItsKind) {
    // Counted in wins a gem: above the fourth boost of the day, and below the first, which stays the cheapest.
    const auto boostWinsPerGem = [](TOLReward::Type kind, std::size_t purchase) {
        return (kRewardUpFactor - 1) / ShopCsvData::dict.At(EnumName(kind) + "_reward_up").intPrices.at(purchase);
    };
    for (const BoughtAdventure& adventure : FarAdventures({kBoostedRewards.begin(), kBoostedRewards.end()})) {
        SCOPED_TRACE(fmt::format("{} Lv{} at stage {}", adventure.row.uniqueId, adventure.level, adventure.stage));
        const int runs = CompleteNowRuns(AdventureTime(adventure.row, adventure.level, {}));
        const double winsPerGem = runs * adventure.RunInWins() / AdventureCompleteNowPrice(0);
        EXPECT_THAT(winsPerGem, testing::AllOf(testing::Gt(boostWinsPerGem(adventure.row.rewardType1, 3)),
                                               testing::Lt(boostWinsPerGem(adventure.row.rewardType1, 0))));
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
