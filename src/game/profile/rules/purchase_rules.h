#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/character/rules/stat_types.h"

// How purchases are booked in `UserInfo`. Client and server each keep these books, and must agree.
//
// `periodProducts` holds, by product id, the days left of a period product, the weekday of a day-of-week product,
// or the purchases this month or today. Its other keys are daily limits and the three stage reward boosts.

namespace lantern {

struct ShopCsvData;
struct UserInfo;

/// What a running boost multiplies its stage reward by.
inline constexpr double kRewardUpFactor = 100;

/// The stat that a boost counter such as "gold_reward_up_count" drives; none for any other key.
std::optional<UserStat> RewardUpStat(std::string_view counterId);

/// Changes a boost counter, unless it is none or would fall below 0. Gives the stat when it changed.
std::optional<UserStat> AddRewardUpCount(UserInfo& userInfo, const std::string& counterId, int value);

/// What a purchase started besides its counters.
struct BookedPurchase {
    /// The weekday that is now bought.
    std::optional<int> weekday;
    /// The boost counter to which the caller still has to add 1.
    std::optional<std::string> rewardUpCounter;
};
BookedPurchase BookPurchase(UserInfo& userInfo, const ShopCsvData& product);

/// Counts period products down by a day and drops the counters that end with the day, or with the month.
void RollOverPeriodProducts(UserInfo& userInfo, bool isNewMonth);

/// The most PVP tickets that refill by themselves.
int MaxBattleTickets(const UserInfo& userInfo);

}  // namespace lantern
