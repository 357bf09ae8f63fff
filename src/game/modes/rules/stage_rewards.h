#pragma once

#include <array>
#include <string>

#include "game/foundation/rules/tol_reward.h"

// What one victory on a stage of that level pays, before the account's bonuses.

namespace lantern {

double StageGold(int level);
double StageIngot(int level);
double StageExp(int level);

/// The rewards that a boost can be bought for, from this stage on.
inline constexpr std::array kBoostedRewards{TOLReward::Type::gold, TOLReward::Type::exp, TOLReward::Type::ingot};
inline constexpr int kRewardUpOpenStage = 3;

/// The key in `UserInfo::periodProducts` that counts the victories which that reward's boost still covers.
inline std::string RewardUpCounter(TOLReward::Type type) {
    return EnumName(type) + "_reward_up_count";
}

}  // namespace lantern
