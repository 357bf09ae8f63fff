/*
 * Sends the draw to the server and books the reply's fragments in the matching grid slot, found
 * through a map built once in Awake. The result frame opens last, over figures that are already up
 * to date.
 */
#include "game/screens/pets/popup_pet_lotto.h"

#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/pets/pet.h"
#include "game/screens/pets/pet_lotto_result_frame.h"

namespace lantern {

REGISTER_COMPONENT(PopupPetLotto);

void PopupPetLotto::Awake() {
    // Reads each slot's table row for its key, so a slot without one cannot be entered.
    for (const auto& slot : petParent->GetComponentsInChildren<Pet>()) petDict[slot->petCsvData->uniqueId] = slot;
}

void PopupPetLotto::OnClickConfirm() {
    if (User::instance->userInfo->petLottoTicket <= 0) return AlertUI::ShowAlert("펫조각 뽑기 주머니가 부족합니다.");

    ServerAction("/lottoPet", "펫조각 구입")
        .Locking({buttonConfirm, buttonClose, buttonBlank})
        .Send(this, Json::Object(), [this](const Json& reply) {
            // A missing or unknown pet throws here, before anything has changed.
            const std::string& uniqueId = reply.At("uniqueId").AsString();
            Pet& drawn = *petDict.At(uniqueId);
            const int count = reply.Has("count") ? reply.At("count").AsInt() : 0;

            drawn.AddFragments(count);
            // The detail slot is redrawn only if it shows the drawn pet. This follows
            // AddFragments, which may have just created the record to be shared.
            if (selectedPet->petCsvData == drawn.petCsvData) selectedPet->Mirror(drawn);
            resultFrame->SetResult(uniqueId, count);
            eventOnConfirm.Raise();
        });
}

}  // namespace lantern
