/*
 * Works out the account-wide stats from what the player owns. `CollectionStats` starts from
 * neutral values and applies artifacts, then pets; `AccountStats` adds the adventures of the
 * characters and the purchased boosts. `ApplyNewestAdventureLevel` instead updates finished stats
 * after a single level gain. `EffectiveUserStat` then combines stored stats into the value that
 * counts, without changing them.
 */
#include "game/character/rules/account_stats.h"

#include <algorithm>
#include <cmath>

#include "game/character/rules/artifact_info.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/pet_info.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/profile/rules/user_info.h"

namespace lantern {
namespace {

using UpgradeType = AdventureCsvData::UpgradeType;
using IncreaseType = TOLReward::IncreaseType;

// These stats are sums and start at 0. The others are factors and start at 1, where they change
// nothing.
bool CountsFromZero(UserStat stat) {
    return stat == UserStat::breakthrough6 || stat == UserStat::speedUp;
}

/// The adventure's row, if it raises an account stat at its present level.
const AdventureCsvData* AccountBonusRow(const AdventureInfo& adventure) {
    // Level 1 gives no bonus yet; the first comes with level 2.
    if (adventure.state == AdventureState::Lock || adventure.level < 2) return nullptr;
    const AdventureCsvData& row = AdventureCsvData::dict.At(adventure.uniqueId);
    return row.upgradeType == UpgradeType::userStat ? &row : nullptr;
}

}  // namespace

UserStats StartingUserStats() {
    UserStats userStats{};
    for (const UserStat stat : EnumValues<UserStat>()) userStats[stat] = CountsFromZero(stat) ? 0 : 1;
    return userStats;
}

double ArtifactValue(int level) {
    // The table holds percent, so 25 becomes 0.25.
    return LevelCsvData::dict.at(level).artifactValue * 0.01;
}

std::optional<UserStat> ApplyPetSlot(UserStats& userStats, const PetCsvData& pet, int slot) {
    if (pet.types.at(slot) != UpgradeType::userStat) return std::nullopt;
    const UserStat stat = pet.stats.at(slot);
    const double rate = pet.rates.at(slot);
    userStats[stat] = CountsFromZero(stat) ? userStats[stat] + rate : userStats[stat] * rate;
    return stat;
}

// Adds to what `statAllAdd` already holds, so a second call on the same list counts the pets
// twice.
void AddPetFlatBonuses(const std::vector<Shared<PetInfo>>& pets, std::vector<double>& statAllAdd) {
    for (const auto& pet : pets) {
        pet->Init();
        const PetCsvData& row = *pet->csvData;
        // The pet's upgrade is the number of its open slots: at 2, slots 0 and 1 count.
        for (int slot = 0; slot < pet->upgrade; ++slot) {
            if (row.types.at(slot) != UpgradeType::statAllAdd) continue;
            statAllAdd.at(ToInt(row.attributes.at(slot))) += row.rates.at(slot);
        }
    }
}

UserStats CollectionStats(const UserInfo& userInfo) {
    UserStats userStats = StartingUserStats();
    for (const auto& [id, artifact] : userInfo.artifacts) {
        artifact->Init();
        userStats[artifact->csvData->stat] += ArtifactValue(artifact->level);
    }
    // Pets must follow the artifacts, because artifacts add and pets mostly multiply: 1 + 0.25,
    // then times 1.2, is 1.5, whereas the other order gives 1.45.
    for (const auto& pet : userInfo.myPets) {
        pet->Init();
        for (int slot = 0; slot < pet->upgrade; ++slot) ApplyPetSlot(userStats, *pet->csvData, slot);
    }
    return userStats;
}

// Applies the whole bonus of the present level at once, so it belongs on stats that do not contain
// this adventure yet. At level 4 a rate of 0.1 adds 0.3 under `add`, and a rate of 1.1 multiplies
// by 1.331 under `pow`. `add10x` reads a running total from the row.
std::optional<UserStat> ApplyAdventureLevels(UserStats& userStats, const AdventureInfo& adventure) {
    const AdventureCsvData* row = AccountBonusRow(adventure);
    if (!row) return std::nullopt;
    double& stat = userStats[row->upgradeStat];
    switch (row->upgradeIncreaseType) {
        case IncreaseType::add: stat += row->upgradeRate * (adventure.level - 1); break;
        case IncreaseType::add10x: stat += row->add10xIncreaseTotal.at(adventure.level); break;
        case IncreaseType::pow: stat *= std::pow(row->upgradeRate, adventure.level - 1); break;
    }
    return row->upgradeStat;
}

// Expects stats that already contain the level before, and must run once for each level gained; a
// skipped level would be missing from the sums.
std::optional<UserStat> ApplyNewestAdventureLevel(UserStats& userStats, const AdventureInfo& adventure) {
    const AdventureCsvData* row = AccountBonusRow(adventure);
    if (!row) return std::nullopt;
    double& stat = userStats[row->upgradeStat];
    switch (row->upgradeIncreaseType) {
        case IncreaseType::add: stat += row->upgradeRate; break;
        // The single step into level n is stored at n - 1, while the running totals above are
        // indexed by n itself.
        case IncreaseType::add10x: stat += row->add10xIncrease.at(adventure.level - 1); break;
        case IncreaseType::pow:
            // Swaps the old power for the new. At level 4 it divides by the rate squared and
            // multiplies by the rate cubed; at level 2 the divisor is 1.
            stat /= std::pow(row->upgradeRate, adventure.level - 2);
            stat *= std::pow(row->upgradeRate, adventure.level - 1);
            break;
    }
    return row->upgradeStat;
}

UserStats AccountStats(const UserInfo& userInfo) {
    UserStats userStats = CollectionStats(userInfo);
    for (const auto& character : userInfo.myCharacters) {
        for (const auto& adventure : character->adventures) ApplyAdventureLevels(userStats, *adventure);
    }
    for (const auto& [key, count] : userInfo.periodProducts) {
        // A product counts once however many are held, and keys that raise no stat are skipped.
        if (const auto stat = RewardUpStat(key); stat && count >= 1) userStats[*stat] *= kRewardUpFactor;
    }
    return userStats;
}

double EffectiveUserStat(const UserStats& userStats, UserStat stat,
                         const std::vector<Shared<CharacterInfo>>& characters) {
    // A bonus that compounds for each character at the highest grade: a factor of 1.1 with three
    // of them gives 1.331, and with none it gives 1.
    const auto perTopGrade = [&](UserStat factor) -> double {
        // A factor of exactly 1 stays 1 for any count, so the characters need not be counted.
        if (userStats[factor] == 1) return 1;
        const auto count = std::ranges::count_if(
            characters, [](const auto& character) { return character->grade == GameConst::CharacterMaxGrade; });
        // The power is taken in single precision; doing it in double would shift the last digits
        // of the result.
        return std::pow(static_cast<float>(userStats[factor]), static_cast<float>(count));
    };
    switch (stat) {
        case UserStat::stageGoldUp: return userStats[stat] * perTopGrade(UserStat::stageGoldUpBy6);
        case UserStat::stageExpUp: return userStats[stat] * perTopGrade(UserStat::stageExpUpBy6);
        case UserStat::stageIngotUp:
            // Ingots have one more factor than gold and experience, and it applies regardless of
            // grades.
            return userStats[stat] * userStats[UserStat::multiplyIngot] * perTopGrade(UserStat::multiplyIngotBy6);
        default: return userStats[stat];
    }
}

}  // namespace lantern
