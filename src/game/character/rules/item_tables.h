#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

/// One row of "Tables/ItemGrade".
struct ItemGradeCsvData {
    int grade = 0;
    int statCount = 0;
    int levelMod = 0;
    std::string rate;
    float statRate = 0;
    RECORD(ItemGradeCsvData, grade, statCount, levelMod, rate, statRate)

    static std::vector<ItemGradeCsvData> list;
    static bool Load();
};

/// One row of "Tables/ItemOption", keyed by the name of its attribute.
struct ItemOptionCsvData {
    std::string uniqueId;
    std::string name;
    std::string iconName;
    std::string desc;
    std::string stat;
    float lv1CommonValue = 0;
    float valueApplyRate = 0;
    float legendMaxValue = 0;
    std::string desc2;
    RECORD(ItemOptionCsvData, uniqueId, name, iconName, desc, stat, lv1CommonValue, valueApplyRate, legendMaxValue,
           desc2)

    static OrderedMap<std::string, ItemOptionCsvData> dict;
    static bool Load();

    /// What the player reads for an attribute. Throws when it has no row.
    static const std::string& DescOf(AttributeType attribute) { return dict.At(EnumName(attribute)).desc; }
};

}  // namespace lantern
