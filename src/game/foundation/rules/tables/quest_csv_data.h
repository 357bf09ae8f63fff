#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace lantern {

/// One row of "Tables/Quest": an idle quest. Its profit and upgrade price double with each level.
struct QuestCsvData {
    int number = 0;
    std::string name;
    std::string iconName;
    /// What is shown while it is locked.
    float initProfit = 0;
    float upgradeProfit = 0;
    float time = 0;
    /// 0 unlocks it at once.
    float unlockPrice = 0;
    float upgradePrice = 0;
    RECORD(QuestCsvData, number, name, iconName, initProfit, upgradeProfit, time, unlockPrice, upgradePrice)

    static OrderedMap<int, QuestCsvData> dict;
    static bool Load();
};

}  // namespace lantern
