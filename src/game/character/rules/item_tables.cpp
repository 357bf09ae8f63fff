/*
 * Holds the item grade and option tables in static storage; options are keyed by their `stat`
 * column, which `DescOf` looks up by attribute name.
 */
#include "game/character/rules/item_tables.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

std::vector<ItemGradeCsvData> ItemGradeCsvData::list;
OrderedMap<std::string, ItemOptionCsvData> ItemOptionCsvData::dict;

bool ItemGradeCsvData::Load() {
    return CsvReader::ReadList(list, "Tables/ItemGrade");
}

bool ItemOptionCsvData::Load() {
    return CsvReader::ReadObject(dict, "stat", "Tables/ItemOption");
}

}  // namespace lantern
