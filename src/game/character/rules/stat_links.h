#pragma once

#include "game/character/rules/stat_types.h"

namespace lantern {

/// What a main stat governs: its rank and two secondary attributes.
struct MainStatLinks {
    AttributeType mainStat;
    std::array<AttributeType, 3> governed;
};

inline constexpr std::array<MainStatLinks, 4> kMainStatLinks = [] {
    using enum AttributeType;
    return std::array<MainStatLinks, 4>{{
        {strength, {strengthRank, criticalValue, criticalValueReduce}},
        {agility, {agilityRank, hitRatePoint, dodgeRatePoint}},
        {intellect, {intellectRank, criticalRatePoint, criticalResist}},
        {stamina, {staminaRank, physicalDamageReduce, magicalDamageReduce}},
    }};
}();

constexpr bool IsMainStat(AttributeType attribute) {
    return attribute >= AttributeType::strength && attribute <= AttributeType::stamina;
}

/// 0 for strength to 3 for stamina.
constexpr std::size_t MainStatIndex(AttributeType mainStat) {
    return ToInt(mainStat) - ToInt(AttributeType::strength);
}

/// Each kind of damage reduction covers only half of all hits, so items and runes give twice as much of it.
constexpr double OptionWeight(AttributeType attribute) {
    return attribute == AttributeType::physicalDamageReduce || attribute == AttributeType::magicalDamageReduce ? 2 : 1;
}

}  // namespace lantern
