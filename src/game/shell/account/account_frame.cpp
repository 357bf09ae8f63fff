/*
 * Shows the id and key held in the user's profile and puts a newly requested key on screen as soon
 * as the reply brings it.
 */
#include "game/shell/account/account_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/profile/user.h"
#include "game/shell/account/account_action.h"

namespace lantern {

REGISTER_COMPONENT(AccountFrame);

void AccountFrame::Awake() {
    buttonGetNewAuthKey->onClick.Add(this, &AccountFrame::GetNewAuthKey);
}

// The texts are read again at each opening, so a key that changed while the frame was closed is up
// to date. Literal keeps them from being read as markup.
void AccountFrame::OnEnable() {
    BaseFrame::OnEnable();
    textId->text = Literal(User::instance->userInfo->userId);
    textAuthKey->text = Literal(User::instance->userInfo->authKey);
}

void AccountFrame::GetNewAuthKey() {
    // The profile learns the key from the reply's patch.
    AccountAction("/getAuthKey", *this, buttonGetNewAuthKey)
        .Toasts("요청 실패: <color=#ff3300>{}</color>",
                "인증키 가져오기 에러입니다 (연결이 원활하지 않습니다.): <color=#ff0000>{}</color>")
        .Send(this, Json::Object(),
              [this](const Json& reply) { textAuthKey->text = Literal(reply.At("authKey").AsString()); });
}

}  // namespace lantern
