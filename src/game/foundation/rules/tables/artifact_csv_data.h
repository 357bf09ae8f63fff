#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

/// One row of "Tables/Artifact": a kind of artifact and the account stat it raises.
struct ArtifactCsvData {
    std::string uniqueId;
    /// The grade it is created with, which also sets the price of creating it.
    int initGrade = 0;
    UserStat stat{};
    std::string desc;
    RECORD(ArtifactCsvData, uniqueId, initGrade, stat, desc)

    static OrderedMap<std::string, ArtifactCsvData> dict;
    static bool Load();
};

}  // namespace lantern
