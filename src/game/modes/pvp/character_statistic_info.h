#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace lantern {

struct DamageStatisticInfo {
    double damage = 0;
    int count = 0;
};

/// One character's line of a PVP battle's damage meter. Her summons' hits count as hers.
struct CharacterStatisticInfo {
    double dealedDamage = 0;
    OrderedMap<std::string, DamageStatisticInfo> dealedDamages;
};

}  // namespace lantern
