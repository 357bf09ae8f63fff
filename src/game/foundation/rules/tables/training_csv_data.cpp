/*
 * Reads the trainable stats by `uniqueId`; nothing is derived from the columns afterwards.
 */
#include "game/foundation/rules/tables/training_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, TrainingCsvData> TrainingCsvData::dict;

bool TrainingCsvData::Load() {
    return CsvReader::ReadObject(dict, "uniqueId", "Tables/Training");
}

}  // namespace lantern
