#pragma once

#include <string_view>

#include "game/character/rules/stat_types.h"

// Durations, prices and rewards of adventures. Durations are seconds in single precision.

namespace lantern {

struct AdventureCsvData;
struct CharacterBuild;
struct CharacterCsvData;

/// No more than this is settled after an absence.
inline constexpr float kLongestAdventureAbsence = 86400;

/// The account stat named after the adventure and `suffix`; 1 when there is none or it is not above 0.
double AdventureStat(const AdventureCsvData& row, std::string_view suffix, const UserStats& userStats);

/// Whether it is run for a reward, as opposed to being only upgraded for a bonus.
bool IsRewardAdventure(const AdventureCsvData& row);
/// Such an adventure stops when the inventory is full.
bool PaysItems(const AdventureCsvData& row);

/// One run; for an adventure that is never run, its next upgrade.
float AdventureTime(const AdventureCsvData& row, int level, const UserStats& userStats);
float AdventureUpgradeTime(const AdventureCsvData& row, int level);
/// The runs that are over when the first has `remainTime` left, which is negative once it is overdue.
int FinishedRuns(float remainTime, float runTime);
/// The runs that gems finish at once: as many as fit in three hours.
int CompleteNowRuns(float runTime);

/// The amount that `runs` runs pay of the row's reward.
double AdventureReward(const AdventureCsvData& row, int level, const UserStats& userStats, double runs = 1);

/// In gold.
double AdventureUpgradePrice(const AdventureCsvData& row, int level, const UserStats& userStats);
/// In gems, after `usedToday` such purchases.
int AdventureCompleteNowPrice(int usedToday);
int AdventureUpgradeNowPrice(const AdventureCsvData& row, int level, int usedToday);

/// Appends a fresh record for each adventure of `row` that the character has none for.
void AddMissingAdventures(CharacterBuild& character, const CharacterCsvData& row);
/// Makes the locked adventures whose level an owned character has reached ready.
void UnlockAdventures(CharacterBuild& character);

}  // namespace lantern
