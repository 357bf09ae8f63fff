#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/character/rules/battle_user_info.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

/// What a stage fields and pays. It follows from the level alone.
struct StageInfo {
    /// What the first victory on a stage adds: a multiple of its gold, gems and equipment-shop tickets.
    static constexpr double kFirstClearGoldFactor = 4;
    static constexpr int kFirstClearDia = 20;
    static constexpr int kFirstClearTickets = 1;

    std::vector<BattleCharacterInfo> characterInfos;
    /// Gold, ingots and experience, before the account's bonuses.
    std::array<TOLReward, 3> rewards;
    int stageLevel = 0;
    /// Its position among the stages of its level.
    int idx = 0;

    explicit StageInfo(int level);

    /// 0 for a kind that it does not pay.
    double AmountOf(TOLReward::Type type) const;
};

}  // namespace lantern
