/*
 * Binds an owned pet to its table row as soon as it is built from an id.
 */
#include "game/character/rules/pet_info.h"

#include "game/foundation/rules/tables/pet_csv_data.h"

namespace lantern {

PetInfo::PetInfo(std::string id, int count) : uniqueId(std::move(id)), fragmentCount(count) {
    Init();
}

void PetInfo::Init() {
    csvData = &PetCsvData::dict.At(uniqueId);
}

}  // namespace lantern
