/*
 * Checks a new nickname locally, asks the server for it and, once accepted, writes it to the
 * profile and to the other screens that show it. RefreshInfo draws this frame from the profile, so
 * the profile has to be updated first.
 */
#include "game/shell/account/change_nickname_frame.h"

#include "engine/core/record_json.h"
#include "engine/core/text_util.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/user.h"
#include "game/shell/account/account_action.h"
#include "game/shell/options/setting_frame.h"
#include "game/shell/rules/nickname_rules.h"

namespace lantern {
namespace {

void ShowRefusal(const Json& reply) {
    const std::string reason = JSONObjectExtension::GetFieldString(reply, "failReason");
    const std::size_t prefix = kNicknameRefusalPrefix.size();
    // The length is counted in UTF-16 units, like the cut. A reason no longer than the prefix is
    // shown whole, since cutting it would leave an empty alert.
    AlertUI::ShowAlert(Literal(Utf16Length(reason) > prefix ? Utf16Substring(reason, prefix) : reason));
}

}  // namespace

REGISTER_COMPONENT(ChangeNicknameFrame);

void ChangeNicknameFrame::Awake() {
    buttonChangeName->onClick.Add(this, &ChangeNicknameFrame::ChangeName);
}

void ChangeNicknameFrame::OnEnable() {
    BaseFrame::OnEnable();
    RefreshInfo();
}

void ChangeNicknameFrame::RefreshInfo() {
    const UserInfo& info = *User::instance->userInfo;
    textNickname->text = Literal(info.userNickName);
    // A count of 0 shows the free label; from 1 on the gem label takes its place.
    textFree->SetActive(info.nickChangeCount == 0);
    textDia->SetActive(info.nickChangeCount != 0);
}

void ChangeNicknameFrame::ChangeName() {
    const UserInfo& info = *User::instance->userInfo;
    const std::string& name = inputFieldNickname->Value();
    // The price comes first, so a player short of gems is told that even when the field is empty.
    if (info.dia < NicknamePrice(info.nickChangeCount)) return AlertUI::ShowAlert("보석이 부족합니다.");
    if (name.empty()) return AlertUI::ShowAlert("이름을 정확하게 입력해주세요.");
    if (name == info.userNickName) return AlertUI::ShowAlert("다른 이름을 입력하세요.");

    // The empty refusal toast leaves refusals to ShowRefusal, which shows an alert instead.
    AccountAction("/changeNick", *this, buttonChangeName)
        .Toasts({}, kAccountErrorToast)
        .OnRefused(ShowRefusal)
        .Send(this, Json::Object({{"newNickName", name}}), [this](const Json& reply) { OnChanged(reply); });
}

void ChangeNicknameFrame::OnChanged(const Json& reply) {
    UserInfo& info = *User::instance->userInfo;
    // The name comes from the reply, not from the input field, which may have changed since.
    info.userNickName = reply.At("newNickName").AsString();
    // Kept in step here because both the price check and the labels depend on it.
    ++info.nickChangeCount;

    Owner().Parent()->GetComponent<SettingFrame>()->textNickname->text = Literal(info.userNickName);
    // Found by its path in the scene, so renaming or moving an object along it means changing this
    // string too.
    const auto lobbyName = Scene::Current().Find("CanvasOverlay/UI/BattlePVPFrame/Frame/Info/TextName");
    lobbyName->GetComponent<Text>()->text = Literal(info.userNickName);
    // The reply may come without a mail.
    if (const Json* mail = reply.Find("mail")) User::instance->AddMail(MakeShared<MailInfo>(FromJson<MailInfo>(*mail)));
    RefreshInfo();
}

}  // namespace lantern
