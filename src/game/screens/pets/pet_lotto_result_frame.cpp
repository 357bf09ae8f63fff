/*
 * Fills the result from the drawn pet's table row and activates the frame last, so that it opens
 * with the new name, picture and count. The player's record is not read here.
 */
#include "game/screens/pets/pet_lotto_result_frame.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/screens/icons/character_icon_system.h"

namespace lantern {

REGISTER_COMPONENT(PetLottoResultFrame);

void PetLottoResultFrame::SetResult(const std::string& uniqueId, int count) {
    const PetCsvData& row = PetCsvData::dict.At(uniqueId);
    textName->text = row.name;
    imageIcon->sprite = CharacterIconSystem::instance->GetIconSprite(row.image);
    textCount->text = fmt::format("+{}", count);
    Owner().SetActive(true);
}

}  // namespace lantern
