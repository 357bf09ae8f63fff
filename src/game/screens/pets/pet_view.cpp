/*
 * Fills the grid from the pet table and the player's records, then lets one selected slot drive
 * the detail slot, the effect rows and the buttons. The popups work on that grid slot and report
 * back through eventOnConfirm, after which the view copies the slot again. Ticket counts arrive
 * separately, through the user's integer event. Awake has to collect the child lists before
 * anything is selected.
 */
#include "game/screens/pets/pet_view.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/tab_menu.h"
#include "game/profile/user.h"
#include "game/screens/pets/pet.h"
#include "game/screens/pets/pet_skill_item.h"
#include "game/screens/pets/popup_pet_buy.h"
#include "game/screens/pets/popup_pet_change_select.h"
#include "game/screens/pets/popup_pet_lotto.h"
#include "game/screens/pets/popup_pet_upgrade.h"

namespace lantern {
namespace {

/// The shop's tab that sells pouches.
constexpr int kPouchTab = 2;

}  // namespace

REGISTER_COMPONENT(PetView);

void PetView::Awake() {
    pets = petParent->GetComponentsInChildren<Pet>();
    petSkills = petSkillParent->GetComponentsInChildren<PetSkillItem>();
    // Needs both lists above: it draws into pets, and its first selection already fills petSkills.
    FillGrid();

    buttonOpenShop->onClick.Add(this, &PetView::OnClickOpenShop);
    buttonUpgrade->onClick.Add(this, &PetView::OnClickUpgrade);
    buttonBuy->onClick.Add(this, &PetView::OnClickBuy);
    buttonBuySelect->onClick.Add(this, &PetView::OnClickBuySelect);
    buttonLotto->onClick.Add(this, &PetView::OnClickLotto);
    buttonChangeSelect->onClick.Add(this, &PetView::OnClickChangeSelect);
    popupPetUpgrade->eventOnConfirm.Add(this, &PetView::OnUpgrade);
    popupPetBuy->eventOnConfirm.Add(this, &PetView::OnChangePetInfo);
    popupPetChangeSelect->eventOnConfirm.Add(this, &PetView::OnChangePetInfo);

    User& user = *User::instance;
    user.EventUpdateUserInfoInt.Add(this, &PetView::OnChangeTicket);
    // Fills both labels now, without waiting for a ticket count to change.
    OnChangeTicket("petLottoTicket", user.userInfo->petLottoTicket);
    OnChangeTicket("petSelectTicket", user.userInfo->petSelectTicket);
}

void PetView::FillGrid() {
    for (int index = 0; const auto& [id, row] : PetCsvData::dict) {
        // Slots are matched to table rows by order alone. With fewer slots than rows, at() throws.
        const Ref<Pet> slot = pets.at(index++);
        if (auto record = User::instance->GetPetInfoByUniqueId(id)) {
            slot->SetPetInfo(std::move(record));
        } else {
            slot->SetEmptyPetInfo(row);
        }
        slot->imageSelected->SetActive(false);
        // The slot is captured by value, because the loop variable is gone by the time of a click.
        slot->GetComponent<Button>()->onClick.Add(this, [this, slot] { OnSelectPet(slot); });
        // Selects the first slot, as currentPet is still empty then. It comes after the slot is
        // filled and its mark hidden, since the selection reads the table row and shows the mark
        // again.
        if (!currentPet) OnSelectPet(slot);
    }
}

void PetView::OnSelectPet(Ref<Pet> pet) {
    // The old mark goes off before the new one comes on, so selecting the same slot again, as
    // OnUpgrade does, leaves it marked.
    if (currentPet) currentPet->imageSelected->SetActive(false);
    currentPet = pet;
    selectedPet->Mirror(*pet);
    pet->imageSelected->SetActive(true);

    const int stars = pet->Stars();
    for (int idx = 0; const auto& row : petSkills) row->SetInfo(stars, *pet->petCsvData, idx++);
    textGet->Owner().SetActive(stars == 0);
    textUpgrade->Owner().SetActive(stars != 0);
    // Just one of these two buttons shows: upgrading below PetMaxUpgrade, trading fragments from
    // there on.
    buttonUpgrade->Owner().SetActive(stars < GameConst::PetMaxUpgrade);
    buttonChangeSelect->Owner().SetActive(stars >= GameConst::PetMaxUpgrade);
}

void PetView::SetTicketFrameParent(bool value) const {
    const Ref<GameObject> home = Owner().Parent();
    const Ref<GameObject> above = home->Parent();
    // Moves the panel only if it is at the place it would leave. A second call with the same value
    // therefore changes nothing.
    if (ticketFrame->Parent() == (value ? home : above)) ticketFrame->SetParent(value ? above : home);
}

void PetView::OnChangeTicket(const std::string& key, int value) {
    // Other keys that come through this event are ignored.
    if (key == "petLottoTicket") textPetLottoTicket->text = FormatGrouped(value);
    if (key == "petSelectTicket") textPetSelectTicket->text = FormatGrouped(value);
}

void PetView::OnChangePetInfo() {
    // A purchase or a trade changes fragments but no stars, so the effect rows and buttons can
    // stay as they are.
    selectedPet->Mirror(*currentPet);
}

void PetView::OnClickOpenShop() {
    shopFrame->Owner().SetActive(true);
    shopMenuFrame->tabItems.at(kPouchTab)->Activate();
}

void PetView::OnClickUpgrade() {
    popupPetUpgrade->SetPetInfo(currentPet);
    SetTicketFrameParent(true);
}

void PetView::OnClickBuy() {
    popupPetBuy->SetPetInfo(currentPet, PopupPetBuy::Type::Stone);
    SetTicketFrameParent(true);
}

void PetView::OnClickBuySelect() {
    popupPetBuy->SetPetInfo(currentPet, PopupPetBuy::Type::Select);
    SetTicketFrameParent(true);
}

void PetView::OnClickLotto() {
    popupPetLotto->Owner().SetActive(true);
    SetTicketFrameParent(true);
}

void PetView::OnClickChangeSelect() {
    popupPetChangeSelect->SetPetInfo(currentPet);
}

}  // namespace lantern
