/*
 * Works out how long adventures run and upgrade, what they pay and what they cost, from a table
 * row, a level and the account stats. Haste, reward and upgrade price bonuses all pass through
 * `AdventureStat`, whose neutral 1 lets callers multiply or divide without a check. The last two
 * functions keep a character's records in step with its table row: missing ones are appended
 * first, and locked ones open later as the level rises.
 */
#include "game/character/rules/adventure_rules.h"

#include <cmath>

#include "engine/core/math.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {
namespace {

/// The last entry stands for every count that is not listed.
template <std::size_t Size>
int ByCount(const std::array<int, Size>& values, int count) {
    // A negative count also takes the last entry.
    return count >= 0 && count < std::ssize(values) ? values[count] : values.back();
}

// Grade 0 means not owned, so such a character fails whatever its level.
bool IsWithinReach(const AdventureCsvData& row, const CharacterBuild& character) {
    return character.grade > 0 && character.level >= row.unlockLevel;
}

}  // namespace

double AdventureStat(const AdventureCsvData& row, std::string_view suffix, const UserStats& userStats) {
    const auto stat = ParseEnum<UserStat>(row.uniqueId + std::string(suffix));
    // An unparsed name and a stat of 0 or less both give 1, which also keeps the divisions by this
    // result away from zero.
    return stat && userStats[*stat] > 0 ? userStats[*stat] : 1;
}

bool IsRewardAdventure(const AdventureCsvData& row) {
    return row.upgradeType == AdventureCsvData::UpgradeType::none;
}

bool PaysItems(const AdventureCsvData& row) {
    return !row.rewards.empty() && row.rewards.front().type == TOLReward::Type::item;
}

float AdventureTime(const AdventureCsvData& row, int level, const UserStats& userStats) {
    if (!IsRewardAdventure(row)) return AdventureUpgradeTime(row, level);
    // Level 1 takes the plain time. With 600 s, 60 s more per level and a haste of 2, level 3
    // takes (600 + 120) / 2 = 360 s.
    const float time = row.time + row.increaseTime * static_cast<float>(level - 1);
    return time / static_cast<float>(AdventureStat(row, "Haste", userStats));
}

float AdventureUpgradeTime(const AdventureCsvData& row, int level) {
    const auto growth = static_cast<float>(std::pow(static_cast<double>(row.multiplyUpgradeTime), level - 1));
    // With 100 s, a factor of 2 and a cap of 600 s, level 3 takes 400 s and level 4 stops at 600
    // instead of 800. Haste has no part in this.
    return std::min(row.maxUpgradeTime, row.upgradeTime * growth);
}

int FinishedRuns(float remainTime, float runTime) {
    if (remainTime > 0) return 0;
    // The added 1 is the run whose end made the time negative. At 250 s overdue with runs of 100
    // s, 2 more fit, so 3 are finished; at exactly 0 it is 1.
    return SaturateTo<int>(std::trunc(std::min(-remainTime, kLongestAdventureAbsence) / runTime) + 1.0);
}

int CompleteNowRuns(float runTime) {
    return SaturateTo<int>(10'800 / runTime);
}

double AdventureReward(const AdventureCsvData& row, int level, const UserStats& userStats, double runs) {
    if (row.rewards.empty()) return 0;
    // Additive growth is already applied at level 1, while the power starts at a factor of 1. A
    // rate of 2 at level 5 gives 10 when added and 16 when multiplied.
    const double growth = row.rewardIncreaseType1 == TOLReward::IncreaseType::add
                              ? level * row.rewardIncrease1
                              : std::pow(row.rewardIncrease1, level - 1);
    return growth * AdventureStat(row, "RewardUp", userStats) * runs * row.rewards.front().amount;
}

double AdventureUpgradePrice(const AdventureCsvData& row, int level, const UserStats& userStats) {
    return row.upgradePrice * std::pow(row.increasePrice, std::max(1, level) - 1) /
           AdventureStat(row, "LevelUpBonus", userStats);
}

int AdventureCompleteNowPrice(int usedToday) {
    return ByCount(std::array{180, 360, 720, 1440, 2880}, usedToday);
}

int AdventureUpgradeNowPrice(const AdventureCsvData& row, int level, int usedToday) {
    // Whole minutes of the full upgrade time count, not of what remains. 150 s make 2 minutes, and
    // after two purchases today the factor is 4, so the price is 8.
    const int minutes = SaturateTo<int>(AdventureUpgradeTime(row, level)) / 60;
    return minutes * ByCount(std::array{1, 2, 4, 8, 8, 16}, usedToday);
}

void AddMissingAdventures(CharacterBuild& character, const CharacterCsvData& row) {
    // Records are matched to the list by position, so the existing ones must be its beginning in
    // the same order.
    for (std::size_t position = character.adventures.size(); position < row.adventureList.size(); ++position) {
        const AdventureCsvData& adventure = AdventureCsvData::dict.At(row.adventureList[position]);
        character.adventures.push_back(MakeShared<AdventureInfo>(AdventureInfo{
            .state = IsWithinReach(adventure, character) ? AdventureState::Ready : AdventureState::Lock,
            .uniqueId = adventure.uniqueId,
            .level = 1,
        }));
    }
}

void UnlockAdventures(CharacterBuild& character) {
    for (const auto& adventure : character.adventures) {
        // Skipping other states keeps a run or an upgrade in progress from being reset to ready.
        if (adventure->state != AdventureState::Lock) continue;
        if (IsWithinReach(AdventureCsvData::dict.At(adventure->uniqueId), character)) {
            adventure->state = AdventureState::Ready;
        }
    }
}

}  // namespace lantern
