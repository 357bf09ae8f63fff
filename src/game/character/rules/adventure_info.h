#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace lantern {

/// `Wait` and `WaitUpgrade` mean that a request about a run or an upgrade is pending.
ENUM(AdventureState, Lock, Ready, Progress, Complete, Upgrade, Wait, WaitUpgrade);

/// The stored side of one adventure of one character.
struct AdventureInfo {
    AdventureState state = AdventureState::Lock;
    DateTime startTime;
    DateTime startUpgradeTime;
    std::string uniqueId;
    int level = 0;
    RECORD(AdventureInfo, state, startTime, startUpgradeTime, uniqueId, level)

    /// Whether a run or an upgrade is counting down.
    bool IsBusy() const { return state == AdventureState::Progress || state == AdventureState::Upgrade; }
};

}  // namespace lantern
