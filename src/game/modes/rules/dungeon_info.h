#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/character/rules/battle_user_info.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

struct CharacterCsvData;

enum class DungeonType { Normal, Defense };

/// One enemy of a wave, as if the wave were the first.
struct DungeonEnemy {
    const CharacterCsvData* row;
    CharacterBuild build;
    Vec3 position;
};

/// One dungeon. Its waves are drawn from the shared random source as they are met: first the size, then each enemy.
struct DungeonInfo {
    /// The stage that opens the dungeons. Dungeon n is as strong as, and pays by, the stage n above it.
    static constexpr int kOpenStage = 45;
    static constexpr int kCount = 200;

    /// The one model of all its enemies, without a species.
    std::vector<BattleCharacterInfo> characterInfos;
    int dungeonLevel = 0;
    /// Its position among the dungeons of its level.
    int idx = 0;

    /// Throws for a level outside 1 to `kCount`.
    explicit DungeonInfo(int level);

    /// A count of cleared dungeons read from outside, within the dungeons that exist.
    static int BoundCleared(int clearedDungeonNum) { return std::clamp(clearedDungeonNum, 0, kCount); }

    static int DrawWaveSize(DungeonType type, int wave);
    /// None for a species that the table lacks.
    std::optional<DungeonEnemy> DrawEnemy(DungeonType type, int wave, int position) const;
};

/// How many victories of its stage one dungeon is worth, in gold, ingots or experience.
double DungeonRewardFactor(TOLReward::Type type);
double DungeonRuneCoins(int dungeonNum);
/// How many victories of its dungeon a defence is worth, in the one kind of reward that the player picks.
double DefenseRewardFactor(int clearedWave);
/// The kinds that dungeons pay. A defence's "rewardIdx" counts them from 1.
inline constexpr std::array kDungeonRewards{TOLReward::Type::gold, TOLReward::Type::exp, TOLReward::Type::ingot,
                                            TOLReward::Type::runeCoin};

}  // namespace lantern
