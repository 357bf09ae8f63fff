#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

/// Which damage reduction applies to a character's hits.
ENUM(AttackType, physical = 1, magical = 2);

/// One row of "Tables/Girl" or "Tables/Monster".
struct CharacterCsvData {
    MEMBER_ENUM(OpenType, Get, Open);

    std::string uniqueId;
    std::string name;
    /// Names its template and its icon.
    std::string prefab;
    /// The stage at which it becomes available.
    int openLevel = 0;
    OpenType openType = OpenType::Get;
    std::string recommendStat;
    int openGrade = 0;
    /// Other than 0, its soul upgrades take high soul stones only.
    int stoneType = 0;
    /// The main stat, which also feeds attack.
    AttributeType statType{};
    AttackType attackType{};
    // At level 1.
    double attack = 0;
    double life = 0;
    double strength = 0;
    double agility = 0;
    double intellect = 0;
    double stamina = 0;
    std::string adventures;
    bool isMonster = false;
    RECORD(CharacterCsvData, uniqueId, name, prefab, openLevel, openType, recommendStat, openGrade, stoneType, statType,
           attackType, attack, life, strength, agility, intellect, stamina, adventures, isMonster)

    std::vector<std::string> adventureList;

    /// The monsters, then the girls.
    static OrderedMap<std::string, CharacterCsvData> dict;
    /// Marks everything in `dict` as a monster, so it runs before `Load`.
    static bool LoadMonsters();
    static bool Load();
};

}  // namespace lantern
