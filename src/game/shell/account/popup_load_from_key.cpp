/*
 * Loads an account by its key and, on success, records the consent and closes the rules popup.
 */
#include "game/shell/account/popup_load_from_key.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/shell/account/account_action.h"
#include "game/shell/popup_rule.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(PopupLoadFromKey);

void PopupLoadFromKey::Awake() {
    buttonLoad->onClick.Add(this, &PopupLoadFromKey::OnClickLoad);
}

void PopupLoadFromKey::OnClickLoad() {
    LoadAccountByKey("/loadFromKey", *this, buttonLoad, inputField->Value(), [this] {
        AlertUI::ShowAlert("불러오기에 성공했습니다.");
        // Stored in the device's preferences, so it outlasts this run, unlike hiding the popup
        // below.
        Platform::Current().preferences.SetInt(PopupRule::kConsentKey, 1);
        popupRule->SetActive(false);
    });
}

}  // namespace lantern
