/*
 * Reads the level rows, puts a blank one in front so that the first lands at position 1, and
 * gathers each row's grade rates into `itemRates`.
 */
#include "game/foundation/rules/tables/level_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

std::vector<LevelCsvData> LevelCsvData::dict;

bool LevelCsvData::Load() {
    if (!CsvReader::ReadList(dict, "Tables/Level")) return false;
    dict.emplace(dict.begin());
    for (auto& row : dict) row.itemRates = {row.common, row.uncommon, row.rare, row.epic, row.legend};
    return true;
}

}  // namespace lantern
