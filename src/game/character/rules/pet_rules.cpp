/*
 * Prices a pet's next star by its rank and current stars.
 */
#include "game/character/rules/pet_rules.h"

#include "game/foundation/rules/tables/pet_csv_data.h"

namespace lantern {

bool IsRarePet(const PetCsvData& pet) {
    return pet.rank == "A";
}

int PetStarPrice(const PetCsvData& pet, int stars) {
    // Past the last star the price table is not read.
    if (stars >= GameConst::PetMaxUpgrade) return 0;
    return GameConst::PetUpgradePrice[IsRarePet(pet) ? 1 : 0].at(stars);
}

}  // namespace lantern
