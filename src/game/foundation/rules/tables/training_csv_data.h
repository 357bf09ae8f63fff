#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace lantern {

/// One row of "Tables/Training": a stat that is trained with experience.
struct TrainingCsvData {
    std::string uniqueId;
    std::string name;
    std::string desc;
    int stat = 0;
    /// The bonus is `statValue` and `statIncrease` for each level.
    float statValue = 0;
    int statIncrease = 0;
    /// The price for each level.
    double exp = 0;
    double expIncrease = 0;
    int openLevel = 0;
    RECORD(TrainingCsvData, uniqueId, name, desc, stat, statValue, statIncrease, exp, expIncrease, openLevel)

    static OrderedMap<std::string, TrainingCsvData> dict;
    static bool Load();
};

}  // namespace lantern
