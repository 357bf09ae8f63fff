/*
 * Asks the server to mail the key for a typed address. An empty field is turned away before any
 * request is sent.
 */
#include "game/shell/account/popup_get_key_by_email.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/shell/account/account_action.h"

namespace lantern {

REGISTER_COMPONENT(PopupGetKeyByEmail);

void PopupGetKeyByEmail::Awake() {
    buttonGetKey->onClick.Add(this, &PopupGetKeyByEmail::OnClickGetKey);
}

void PopupGetKeyByEmail::OnClickGetKey() {
    if (inputField->Value().empty()) return AlertUI::ShowAlert("이메일을 정확하게 입력해주세요.");

    AccountAction("/getKeyByEmail", *this, buttonGetKey)
        .Send(this, Json::Object({{"mailAddress", inputField->Value()}}), [this](const Json&) {
            AlertUI::ShowAlert("KEY가 발송되었습니다. 입력하신 이메일함에서 KEY를 확인해주세요.");
            // The popup closes only on success; after a refusal it stays open, so the address can
            // be corrected and sent again.
            Owner().SetActive(false);
        });
}

}  // namespace lantern
