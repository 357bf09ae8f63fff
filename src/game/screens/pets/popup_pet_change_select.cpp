/*
 * Checks the slot's fragments against the price, asks the server for the trade, and on the reply
 * takes the fragments off, redraws the popup and raises eventOnConfirm.
 */
#include "game/screens/pets/popup_pet_change_select.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/character/rules/pet_rules.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/screens/pets/pet.h"

namespace lantern {

REGISTER_COMPONENT(PopupPetChangeSelect);

void PopupPetChangeSelect::Awake() {
    buttonConfirm5->onClick.Add(this, &PopupPetChangeSelect::OnClickConfirm5);
}

void PopupPetChangeSelect::SetPetInfo(Ref<Pet> pet) {
    currentPet = pet;
    showedPet->Mirror(*pet);
    // Has to follow Mirror, which gives showedPet the picture that is copied here.
    priceIconImage1->sprite = priceIconImage5->sprite = showedPet->imageIcon->sprite;
    Owner().SetActive(true);
}

void PopupPetChangeSelect::SendConfirm(int count) {
    const int price = count * kFragmentsPerSelectTicket;
    if (currentPet->Fragments() < price) return AlertUI::ShowAlert("펫조각이 부족합니다.");

    // The server is sent the number of tickets, while the slot below loses the price in fragments,
    // count times kFragmentsPerSelectTicket.
    Json body = Json::Object({{"uniqueId", currentPet->petCsvData->uniqueId}, {"count", count}});
    ServerAction("/changePetSelect", "펫조각 교환")
        .Locking({buttonConfirm5, buttonConfirm, buttonClose, buttonBlank})
        .Send(this, std::move(body), [this, pet = currentPet, price](const Json&) {
            pet->AddFragments(-price);
            SetPetInfo(pet);
            eventOnConfirm.Raise();
        });
}

}  // namespace lantern
