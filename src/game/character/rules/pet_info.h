#pragma once

#include <string>

#include "engine/core/fields.h"

namespace lantern {

struct PetCsvData;

/// One owned pet. Each star puts one more of its table row's effect slots in force.
struct PetInfo {
    std::string uniqueId;
    /// Its stars.
    int upgrade = 0;
    int fragmentCount = 0;
    RECORD(PetInfo, uniqueId, upgrade, fragmentCount)

    const PetCsvData* csvData = nullptr;

    PetInfo() = default;
    PetInfo(std::string id, int count);

    /// Binds the table row. Throws for an unknown id.
    void Init();
};

}  // namespace lantern
