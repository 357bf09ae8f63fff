/*
 * Draws one effect row from the parallel lists of a pet's table row, where one index picks the
 * text, the stat and the rate. The same index decides the star that unlocks it.
 */
#include "game/screens/pets/pet_skill_item.h"

#include "engine/core/number_format.h"
#include "engine/core/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {
namespace {

constexpr Color kLockedFrame{148 / 255.F, 148 / 255.F, 148 / 255.F};
constexpr Color kUnlockedFrame{232 / 255.F, 174 / 255.F, 35 / 255.F};

/// A rate below 1 reads as a percentage.
std::string RateText(UserStat stat, float rate) {
    // Both ingot multipliers return before the scaling below, so a rate of 0.5 is not turned into
    // 50 for them.
    if (stat == UserStat::multiplyIngot || stat == UserStat::multiplyIngotBy6) return FormatGrouped(rate, 1);
    // 0.25 gives 25, while exactly 1 stays 1.
    return FormatGrouped(rate < 1 ? rate * 100 : rate);
}

}  // namespace

REGISTER_COMPONENT(PetSkillItem);

void PetSkillItem::SetInfo(int upgrade, const PetCsvData& csvData, int idx) const {
    const int stars = idx + 1;
    textName->text = fmt::format("{}성 효과", stars);
    textDesc->text = ReplaceAll(csvData.descs.at(idx), "{0}", RateText(csvData.stats.at(idx), csvData.rates.at(idx)));
    ShowStars(*grades, stars);
    // Effect 0 needs one star. With two stars, effects 0 and 1 are open and effect 2, which needs
    // three, is locked.
    const bool locked = upgrade < stars;
    lockObject->SetActive(locked);
    if (imageFrame) imageFrame->color = locked ? kLockedFrame : kUnlockedFrame;
}

}  // namespace lantern
