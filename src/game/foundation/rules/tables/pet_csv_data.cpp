/*
 * Reads the pets by `uniqueId`, then copies the numbered columns of each into arrays, so that
 * other code can go through the effect slots by index.
 */
#include "game/foundation/rules/tables/pet_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, PetCsvData> PetCsvData::dict;

bool PetCsvData::Load() {
    using enum AdventureCsvData::UpgradeType;
    if (!CsvReader::ReadObject(dict, "uniqueId", "Tables/Pet")) return false;
    for (auto& [id, pet] : dict) {
        pet.types = {pet.type1, pet.type2, pet.type3, pet.type4, pet.type5};
        pet.stats = {pet.stat1, pet.stat2, pet.stat3, pet.stat4, pet.stat5};
        pet.rates = {pet.rate1, pet.rate2, pet.rate3, pet.rate4, pet.rate5};
        pet.descs = {pet.desc1, pet.desc2, pet.desc3, pet.desc4, pet.desc5};
        for (int slot = 0; slot < GameConst::PetMaxUpgrade; ++slot) {
            // `types` and `stats` must be filled by now. Slots of other types keep the default
            // attribute, which therefore means nothing without checking the type.
            const auto type = pet.types[slot];
            if (type == equipIncrease || type == statIncrease || type == statAllAdd) {
                pet.attributes[slot] = AttributeOfStat(pet.stats[slot]);
            }
        }
    }
    return true;
}

}  // namespace lantern
