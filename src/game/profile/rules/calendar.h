#pragma once

#include "engine/core/date_time.h"

// The game's calendar, which runs at +09:00 wherever the player is.

namespace lantern {

inline constexpr int kGameOffsetMinutes = 9 * 60;
/// The longest absence that is paid for.
inline constexpr double kMaxOffLineSeconds = 86400;

inline DateTime ToGameTime(DateTime time) {
    return time.ToOffset(kGameOffsetMinutes);
}

/// The PVP day that `time` belongs to, as yyyymmdd. A PVP day begins at 23:00 of the day before.
int PvpDayKey(DateTime time);

/// The end of the six-hour block around `time`. One rewarded video pays in each block.
DateTime RewardAdBlockEnd(DateTime time);

}  // namespace lantern
