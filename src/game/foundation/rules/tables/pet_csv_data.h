#pragma once

#include <array>

#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"

namespace lantern {

/// One row of "Tables/Pet". A pet has five effect slots, and each star puts one more in force.
struct PetCsvData {
    template <class T>
    using Slots = std::array<T, GameConst::PetMaxUpgrade>;

    std::string uniqueId;
    std::string name;
    std::string image;
    /// "A" makes its upgrades dearer.
    std::string rank;
    AdventureCsvData::UpgradeType type1{}, type2{}, type3{}, type4{}, type5{};
    UserStat stat1{}, stat2{}, stat3{}, stat4{}, stat5{};
    float rate1 = 0, rate2 = 0, rate3 = 0, rate4 = 0, rate5 = 0;
    std::string desc1, desc2, desc3, desc4, desc5;
    RECORD(PetCsvData, uniqueId, name, image, rank, type1, type2, type3, type4, type5, stat1, stat2, stat3, stat4,
           stat5, rate1, rate2, rate3, rate4, rate5, desc1, desc2, desc3, desc4, desc5)

    Slots<AdventureCsvData::UpgradeType> types{};
    Slots<UserStat> stats{};
    /// Set for the slots that act on characters.
    Slots<AttributeType> attributes{};
    Slots<float> rates{};
    Slots<std::string> descs;

    static OrderedMap<std::string, PetCsvData> dict;
    static bool Load();
};

}  // namespace lantern
