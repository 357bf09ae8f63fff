#pragma once

#include <string>

#include "engine/core/fields.h"

namespace lantern {

struct ArtifactCsvData;

/// One owned artifact. Its level raises one account stat; its grade raises only its prices and top level.
struct ArtifactInfo {
    std::string uniqueId;
    int level = 0;
    int grade = 0;
    RECORD(ArtifactInfo, uniqueId, level, grade)

    const ArtifactCsvData* csvData = nullptr;

    /// Binds the table row. Throws for an unknown id.
    void Init();
};

}  // namespace lantern
