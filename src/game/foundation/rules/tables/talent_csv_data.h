#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace lantern {

/// What the player reads about one talent.
struct TalentItemData {
    std::string name;
    std::string desc;
};

/// One row of "Tables/Talent": the three talents that a character chooses from at one rank.
struct TalentCsvData {
    std::string characterId;
    int rank = 0;
    std::string talentName1, talentDesc1;
    std::string talentName2, talentDesc2;
    std::string talentName3, talentDesc3;
    RECORD(TalentCsvData, characterId, rank, talentName1, talentDesc1, talentName2, talentDesc2, talentName3,
           talentDesc3)

    std::vector<TalentItemData> talents;

    /// Each character's rows, in rank order.
    static OrderedMap<std::string, std::vector<TalentCsvData>> dict;
    static bool Load();
};

}  // namespace lantern
