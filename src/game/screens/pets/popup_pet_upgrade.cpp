/*
 * Shows the price of the next star, and on confirmation has the server grant it before the star
 * and the fragments are booked locally. One pair of captions serves the first star, which obtains
 * the pet, and another the later ones.
 */
#include "game/screens/pets/popup_pet_upgrade.h"

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/pets/pet.h"

namespace lantern {

REGISTER_COMPONENT(PopupPetUpgrade);

void PopupPetUpgrade::SetPetInfo(Ref<Pet> pet) {
    currentPet = pet;
    showedPet->Mirror(*pet);
    imageCoin->sprite = showedPet->imageIcon->sprite;
    for (const auto& text : {textTitle, textDesc}) text->Owner().SetActive(pet->Stars() == 0);
    for (const auto& text : {textTitleUpgrade, textDescUpgrade}) text->Owner().SetActive(pet->Stars() != 0);
    SetPrice(FormatGrouped(pet->NextStarPrice()));
}

void PopupPetUpgrade::OnClickConfirm() {
    // Read once and carried into the reply, because NextStarPrice depends on the star count and
    // would give a different step's price after the upgrade.
    const int price = currentPet->NextStarPrice();
    if (currentPet->Fragments() < price) return AlertUI::ShowAlert("펫조각이 부족합니다.");

    Json body = Json::Object({{"uniqueId", currentPet->petCsvData->uniqueId}});
    ServerAction("/upgradePet", "펫 획득/진화")
        .Locking({buttonCancel, buttonConfirm, buttonBlank})
        .Send(this, std::move(body), [this, pet = currentPet, price](const Json&) {
            User::instance->UpgradePet(pet->petInfo);
            // Comes after UpgradePet, so that the redraw it ends in works from the upgraded
            // record.
            pet->AddFragments(-price);
            Owner().SetActive(false);
            eventOnConfirm.Raise();
        });
}

}  // namespace lantern
