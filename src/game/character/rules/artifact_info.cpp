/*
 * Binds an owned artifact to its table row by id.
 */
#include "game/character/rules/artifact_info.h"

#include "game/foundation/rules/tables/artifact_csv_data.h"

namespace lantern {

void ArtifactInfo::Init() {
    csvData = &ArtifactCsvData::dict.At(uniqueId);
}

}  // namespace lantern
