/*
 * Reads the quests keyed by `number`; a key that is not an integer throws.
 */
#include "game/foundation/rules/tables/quest_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<int, QuestCsvData> QuestCsvData::dict;

bool QuestCsvData::Load() {
    return CsvReader::ReadIntObject(dict, "number", "Tables/Quest");
}

}  // namespace lantern
