/*
 * Fills the artifact dictionary by uniqueId and hands on the reader's result, with nothing derived
 * afterwards.
 */
#include "game/foundation/rules/tables/artifact_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, ArtifactCsvData> ArtifactCsvData::dict;

bool ArtifactCsvData::Load() {
    return CsvReader::ReadObject(dict, "uniqueId", "Tables/Artifact");
}

}  // namespace lantern
