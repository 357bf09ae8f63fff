/*
 * Derives day keys and block ends after moving a time to the game's offset, so the same instant
 * gives the same result whatever offset it came with.
 */
#include "game/profile/rules/calendar.h"

namespace lantern {

int PvpDayKey(DateTime time) {
    // The added hour turns 23:30 on 5 March into 00:30 on 6 March, so the key ends in 0306.
    const DateTime day = ToGameTime(time).AddHours(1);
    return day.Year() * 10000 + day.Month() * 100 + day.Day();
}

DateTime RewardAdBlockEnd(DateTime time) {
    constexpr int kBlockHours = 6;
    const DateTime local = ToGameTime(time);
    // 13:20 gives 13 / 6 + 1 = 3, so the block ends at 18:00; 18:00 itself gives 4, midnight of
    // the next day.
    const int blocksBegun = local.Hour() / kBlockHours + 1;
    return local.Date().AddHours(blocksBegun * kBlockHours);
}

}  // namespace lantern
