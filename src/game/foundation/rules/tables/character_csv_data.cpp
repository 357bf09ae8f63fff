/*
 * Reads monsters and girls into one shared dictionary and completes the rows. LoadMonsters sets
 * the monster fields, which Load then uses to tell the two kinds apart.
 */
#include "game/foundation/rules/tables/character_csv_data.h"

#include "engine/core/text_util.h"
#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, CharacterCsvData> CharacterCsvData::dict;

bool CharacterCsvData::LoadMonsters() {
    if (!CsvReader::ReadObject(dict, "uniqueId", "Tables/Monster")) return false;
    for (auto& [id, monster] : dict) {
        monster.isMonster = true;
        monster.openType = OpenType::Open;
    }
    return true;
}

bool CharacterCsvData::Load() {
    if (!CsvReader::ReadObject(dict, "uniqueId", "Tables/Girl")) return false;
    for (auto& [id, girl] : dict) {
        // The dictionary holds the monsters as well, and they get no list.
        if (girl.isMonster || girl.adventures.empty()) continue;
        // Trimmed, so "a, b" yields "a" and "b".
        for (const auto piece : Split(girl.adventures, ',')) girl.adventureList.emplace_back(Trim(piece));
    }
    return true;
}

}  // namespace lantern
