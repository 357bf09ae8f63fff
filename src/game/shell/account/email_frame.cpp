/*
 * Registers an e-mail address for the account and shows the current one. The address goes into the
 * profile only after the server has accepted it, and both this frame and the settings frame then
 * redraw from there.
 */
#include "game/shell/account/email_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"
#include "game/shell/account/account_action.h"
#include "game/shell/options/setting_frame.h"

namespace lantern {

REGISTER_COMPONENT(EmailFrame);

std::string EmailFrame::RegisteredText() {
    const std::string& email = User::instance->userInfo->email;
    return email.empty() ? "미등록" : Literal(email);
}

void EmailFrame::Awake() {
    buttonInput->onClick.Add(this, &EmailFrame::OnClickLoad);
}

void EmailFrame::OnEnable() {
    BaseFrame::OnEnable();
    textEmail->text = RegisteredText();
}

void EmailFrame::OnClickLoad() {
    // A copy, so that the reply stores the address that was sent even if the field has been edited
    // meanwhile.
    const std::string address = inputField->Value();
    if (address.empty()) return AlertUI::ShowAlert("이메일을 정확하게 입력해주세요.");
    if (address == User::instance->userInfo->email) return AlertUI::ShowAlert("이미 등록된 이메일입니다.");

    AccountAction("/registEmail", *this, buttonInput)
        .Send(this, Json::Object({{"mailAddress", address}}), [this, address](const Json&) {
            // This must precede the two refreshes, as RegisteredText reads the profile.
            User::instance->userInfo->email = address;
            textEmail->text = RegisteredText();
            Owner().Parent()->GetComponent<SettingFrame>()->RefreshEmail();
        });
}

}  // namespace lantern
