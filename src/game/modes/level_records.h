#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/shared.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

// Stages and dungeons are generated when their level is first asked for, and then kept, so that they can be compared
// by identity.

/// Generating a level restarts the shared random sequence from it.
template <class Record>
const std::vector<Shared<Record>>& RecordsOfLevel(std::map<int, std::vector<Shared<Record>>>& table, int level) {
    auto& records = table[level];
    if (records.empty()) {
        RandomMT::SetSeed(level);
        records.push_back(MakeShared<Record>(level));
    }
    return records;
}

/// None when `record` is not one of `records`.
template <class Record, class FirstOfNextLevel>
Shared<Record> RecordAfter(const Shared<Record>& record, const std::vector<Shared<Record>>& records,
                           FirstOfNextLevel firstOfNextLevel) {
    const auto found = std::ranges::find(records, record);
    if (found == records.end()) return nullptr;
    return found + 1 == records.end() ? firstOfNextLevel() : *(found + 1);
}

}  // namespace lantern
