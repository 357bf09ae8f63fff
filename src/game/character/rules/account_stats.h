#pragma once

#include <optional>
#include <vector>

#include "engine/core/shared.h"
#include "game/character/rules/stat_types.h"

// How artifacts, pets and adventures make up the account stats. Some add and some multiply, so the order counts.

namespace lantern {

struct AdventureInfo;
struct ArtifactInfo;
struct CharacterInfo;
struct PetCsvData;
struct PetInfo;
struct UserInfo;

/// 1 for every stat but the two that count from 0.
UserStats StartingUserStats();

/// What an artifact of that level adds to its stat.
double ArtifactValue(int level);

/// Applies one slot of a pet if it is of the kind that raises an account stat, and gives that stat.
std::optional<UserStat> ApplyPetSlot(UserStats& userStats, const PetCsvData& pet, int slot);
/// Binds the pets' rows and adds the flat bonuses of their slots in force. For the player and opponents alike.
void AddPetFlatBonuses(const std::vector<Shared<PetInfo>>& pets, std::vector<double>& statAllAdd);

/// The starting stats with every artifact and then every pet folded in. Binds their table rows.
UserStats CollectionStats(const UserInfo& userInfo);

/// Applies all levels of an adventure if it is of the kind that raises an account stat, and gives that stat.
std::optional<UserStat> ApplyAdventureLevels(UserStats& userStats, const AdventureInfo& adventure);
/// The same for its newest level alone.
std::optional<UserStat> ApplyNewestAdventureLevel(UserStats& userStats, const AdventureInfo& adventure);

/// The stats as a login leaves them: collections, then adventures, then the running stage reward boosts.
UserStats AccountStats(const UserInfo& userInfo);

/// A stat as rewards read it: the three stage bonuses grow with each character of the top grade.
double EffectiveUserStat(const UserStats& userStats, UserStat stat,
                         const std::vector<Shared<CharacterInfo>>& characters);

}  // namespace lantern
