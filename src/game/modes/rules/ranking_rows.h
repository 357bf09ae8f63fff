#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace lantern {

// The rows of the lists that the server works out.

/// The best players, or those around the player, by stage or by dungeon.
ENUM(StageRankType, Top, My, TopDungeon, MyDungeon);
ENUM(PvpRankType, Top, My);
ENUM(PvpDayType, Today, Yesterday);

struct StageRankingInfo {
    int rank = 0;
    std::string userNickName;
    /// In the dungeon rankings, the dungeon.
    int clearedStageNum = 0;
    RECORD(StageRankingInfo, rank, userNickName, clearedStageNum)
};

struct BattleRankingInfo {
    int rank = 0;
    std::string userNickName;
    int pvpPoint = 0;
    int clearedStageNum = 0;
    int victory = 0;
    int defeat = 0;
    RECORD(BattleRankingInfo, rank, userNickName, pvpPoint, clearedStageNum, victory, defeat)
};

struct BattlePVPHistoryInfo {
    int rank = 0;
    /// 1 for a victory.
    int result = 0;
    int pvpPoint = 0;
    /// 0 for an attack, and anything else for a defence.
    int type = 0;
    /// The other player's.
    std::string userNickName;
    int otherPvpPoint = 0;
    RECORD(BattlePVPHistoryInfo, rank, result, pvpPoint, type, userNickName, otherPvpPoint)
};

}  // namespace lantern
