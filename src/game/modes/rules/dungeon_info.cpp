/*
 * Draws the enemies of dungeon waves and works out what dungeons pay. The constructor prepares one
 * model build; each enemy is a copy of it, given a species, a table row for its tier and a place.
 * All draws share one random source, so adding, dropping or reordering a draw changes everything
 * drawn after it.
 */
#include "game/modes/rules/dungeon_info.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/random_mt.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {
namespace {

/// A kind of skeleton and where it stands.
struct Species {
    const char* name;
    float nearestX;
    float farthestX;
    float reachZ;
};

constexpr Species kKing{"SkeletonKing", -2, -1.5F, 0.2F};
constexpr Species kWarrior{"SkeletonWarrior", -5, -3.3F, 1};
// The warrior is listed twice, so half of the draws pick it, and the mage and the archer get a
// quarter each.
constexpr Species kMonsters[] = {kWarrior, kWarrior, {"SkeletonMage", -3, -1.6F, 2}, {"SkeletonArcher", -3, -1.6F, 2}};

constexpr int kLastTier = 20;
constexpr int kLevelsPerTier = 8;
constexpr int kLargestWave = 16;
/// The enemies of a defence gain a level after so many waves, and the first wave of each level is a small one.
constexpr int kWavesPerLevel = 6;

}  // namespace

DungeonInfo::DungeonInfo(int level) : characterInfos(1), dungeonLevel(level) {
    if (level < 1 || level > kCount) throw Error("there is no dungeon {}", level);
    characterInfos.front().level = level + kOpenStage;
    characterInfos.front().grade = 1;
}

int DungeonInfo::DrawWaveSize(DungeonType type, int wave) {
    if (type == DungeonType::Normal) {
        // The upper bounds never come up. A wave of a fixed size takes its draw all the same.
        constexpr std::pair<int, int> kSizes[] = {{1, 3}, {3, 4}, {4, 5}, {6, 8}, {8, 10}, {1, 3}};
        // A normal wave outside 1 to 6 is empty and takes no draw.
        if (wave < 1 || wave > std::ssize(kSizes)) return 0;
        return RandomMT::Range(kSizes[wave - 1].first, kSizes[wave - 1].second);
    }
    if (wave == 1 || wave % kWavesPerLevel == 0) return RandomMT::Range(1, 4);
    // Whole division: wave 13 has base 4 and draws 6 to 8 enemies, while wave 14, also base 4,
    // draws 7 to 11. The cap applies after the draw.
    const int base = wave / 3;
    return std::min(kLargestWave,
                    wave % 2 == 1 ? RandomMT::Range(base + 2, base + 5) : RandomMT::Range(base + 3, base + 8));
}

std::optional<DungeonEnemy> DungeonInfo::DrawEnemy(DungeonType type, int wave, int position) const {
    const bool isBoss = type == DungeonType::Normal && wave == GameConst::DungeonMaxWave && position == 0;
    // The boss is fixed and takes no species draw.
    const Species& species = isBoss ? kKing : kMonsters[RandomMT::Range(0, static_cast<int>(std::size(kMonsters)))];
    CharacterBuild build = characterInfos.front();
    // Level 46 gives 45 / 8 + 1 = tier 6, and levels from 153 up share tier 20.
    const int tier = std::min(kLastTier, (build.level - 1) / kLevelsPerTier + 1);
    const CharacterCsvData* row = CharacterCsvData::dict.Find(species.name + std::to_string(tier));
    if (!row) return std::nullopt;

    const float x = RandomMT::Range(species.nearestX, species.farthestX);
    const float z = RandomMT::Range(-species.reachZ, species.reachZ);
    // Waves 1 to 5 lower the level by 2, waves 12 to 17 leave it, and wave 18 adds 1. The row was
    // chosen before this, so the tier follows the dungeon's own level.
    if (type == DungeonType::Defense) build.level += wave / kWavesPerLevel - 2;
    return DungeonEnemy{row, std::move(build), {x, 0, z}};
}

double DungeonRewardFactor(TOLReward::Type type) {
    // Gold gives 10000, ingots 1500, and any other kind 20000.
    return 1000 * (type == TOLReward::Type::gold ? 10 : type == TOLReward::Type::ingot ? 1.5 : 20);
}

double DungeonRuneCoins(int dungeonNum) {
    // Dungeon 1 pays 20; later amounts grow by a constant rate and lose their fraction.
    return std::trunc(std::pow(GameConst::LevelIncreaseRate, dungeonNum - 1) * 20);
}

double DefenseRewardFactor(int clearedWave) {
    // Ten cleared waves are worth 9 victories, and none still 4.
    return clearedWave * 0.5 + 4;
}

}  // namespace lantern
