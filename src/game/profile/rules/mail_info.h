/*
 * Holds one mail as plain data, with its fields listed in RECORD and named values for its state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

/// One entry of the mailbox.
struct MailInfo {
    static constexpr int kClaimed = 0;
    static constexpr int kUnclaimed = 1;

    std::int64_t mailIdx = 0;
    std::vector<TOLReward> rewards;
    std::string title;
    std::string message;
    // A mail counts as claimed unless its state is set otherwise, so unclaimed must be stated
    // explicitly.
    int state = kClaimed;
    DateTime createDate;
    RECORD(MailInfo, mailIdx, rewards, title, message, state, createDate)
};

}  // namespace lantern
