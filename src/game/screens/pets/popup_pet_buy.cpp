/*
 * Checks a purchase against the player's stones or tickets, sends it to the server, and books the
 * fragments in the grid slot only when the reply comes. The slot is then mirrored into the popup
 * and eventOnConfirm tells the listeners. Only stone purchases count towards the daily limit, so
 * the price icons and the daily count are drawn for that kind alone.
 */
#include "game/screens/pets/popup_pet_buy.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/pets/pet.h"

namespace lantern {
namespace {

constexpr const char* kDailyLimitText = "하루에 최대 30개까지만 구입할 수 있습니다.";

int BoughtToday() {
    // A negative counter reads as nothing bought.
    return std::max(0, User::instance->GetPeriodProduct(kPetFragmentCounter));
}

/// Shows the kind of stone that would pay. The two kinds are never added up.
void ShowStonePrice(int count, GameObject& stoneIcon, GameObject& highStoneIcon, Text& price) {
    const UserInfo& info = *User::instance->userInfo;
    const bool hasStones = info.stone >= count;
    const bool hasHighStones = info.highStone >= count;
    // For a price of 10: 12 soul stones show the soul icon; 4 soul and 10 high stones show the
    // high icon; 4 and 3 show both icons and a "-".
    stoneIcon.SetActive(hasStones || !hasHighStones);
    highStoneIcon.SetActive(!hasStones);
    price.text = hasStones || hasHighStones ? std::to_string(count) : "-";
}

}  // namespace

REGISTER_COMPONENT(PopupPetBuy);

void PopupPetBuy::Awake() {
    buttonConfirm10->onClick.Add(this, &PopupPetBuy::OnClickConfirm10);
    buttonConfirmSelect->onClick.Add(this, &PopupPetBuy::OnClickConfirmSelect);
    buttonConfirm10Select->onClick.Add(this, &PopupPetBuy::OnClickConfirm10Select);
    User::instance->eventAttendance.Add(this, &PopupPetBuy::OnAttendance);
}

void PopupPetBuy::SetPetInfo(Ref<Pet> pet, Type type) {
    currentType = type;
    byStone->SetActive(type == Type::Stone);
    bySelect->SetActive(type == Type::Select);
    if (type == Type::Stone) {
        ShowStonePrice(1, *imageIcon1_0, *imageIcon1_1, *textCount1);
        ShowStonePrice(10, *imageIcon10_0, *imageIcon10_1, *textCount10);
        ShowDailyCount();
    }
    currentPet = pet;
    showedPet->Mirror(*pet);
    Owner().SetActive(true);
}

void PopupPetBuy::SendConfirm(int count) {
    const UserInfo& info = *User::instance->userInfo;
    if (currentType == Type::Select) {
        if (info.petSelectTicket < count) return AlertUI::ShowAlert("펫조각 선택권이 부족합니다.");
    } else {
        // One kind must cover the whole price: 6 stones of each kind do not buy ten fragments.
        if (info.stone < count && info.highStone < count) return AlertUI::ShowAlert("영혼석이 부족합니다.");
        // The whole batch has to fit. With a limit of 30 and 25 bought, ten are refused but one
        // still passes.
        if (BoughtToday() + count > kDailyPetFragments) return AlertUI::ShowAlert(kDailyLimitText);
    }

    Json body = Json::Object(
        {{"uniqueId", currentPet->petCsvData->uniqueId}, {"count", count}, {"type", static_cast<int>(currentType)}});
    // Before the reply the popup can be closed, and opened for another pet or the other way of paying.
    ServerAction("/buyPetFragment", "펫조각 구입")
        .Locking({buttonConfirmSelect, buttonConfirm10Select, buttonConfirm10, buttonConfirm, buttonClose, buttonBlank})
        .Send(this, std::move(body), [this, pet = currentPet, paidWith = currentType, count](const Json&) {
            // The slot and the daily counter are updated before SetPetInfo, which draws the popup
            // from both.
            pet->AddFragments(count);
            if (paidWith == Type::Stone) User::instance->PurchaseLimitItem(kPetFragmentCounter, count);
            SetPetInfo(pet, currentType);
            eventOnConfirm.Raise();
        });
}

void PopupPetBuy::OnAttendance() {
    // Nothing is lost by skipping this for tickets, as SetPetInfo draws the count whenever it
    // switches to stones.
    if (currentType == Type::Stone) ShowDailyCount();
}

void PopupPetBuy::ShowDailyCount() const {
    textDescCount->text = fmt::format("{} ({}/{})", kDailyLimitText, BoughtToday(), kDailyPetFragments);
}

}  // namespace lantern
