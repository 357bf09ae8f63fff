#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace lantern {

/// A character's talent choices.
struct TalentInfo {
    static constexpr int kChoicesPerRank = 3;
    static constexpr int kNoChoice = -1;

    /// The chosen talent of each rank. Empty until the server or the talent container fills it.
    std::vector<int> applyedIdxs;
    RECORD(TalentInfo, applyedIdxs)
};

}  // namespace lantern
