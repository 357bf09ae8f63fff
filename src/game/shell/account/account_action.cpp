/*
 * Builds the request that the account screens share, and the one way in which a key replaces the
 * account stored on this device. LoadAccountByKey sends through AccountAction, and onLoaded runs
 * only once User has kept the new account.
 */
#include "game/shell/account/account_action.h"

#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/base_frame.h"
#include "game/profile/user.h"

namespace lantern {

ServerAction AccountAction(std::string path, const BaseFrame& frame, const Ref<Button>& button) {
    return ServerAction(std::move(path), {})
        .Locking({frame.buttonClose, frame.buttonBlank, button})
        .Toasts("{}", kAccountErrorToast);
}

void LoadAccountByKey(std::string path, const BaseFrame& frame, const Ref<Button>& button, const std::string& authKey,
                      std::function<void()> onLoaded) {
    if (authKey.empty()) return AlertUI::ShowAlert("KEY 를 정확하게 입력해주세요.");

    AccountAction(std::move(path), frame, button)
        .Send(&frame, Json::Object({{"authKey", authKey}}), [onLoaded = std::move(onLoaded)](const Json& reply) {
            const std::string userId = JSONObjectExtension::GetFieldString(reply, "userId");
            const std::string loginKey = JSONObjectExtension::GetFieldString(reply, "loginKey");
            // Throwing here comes before KeepAccount, so an id without its login key, or the
            // reverse, changes nothing and onLoaded does not run.
            if (userId.empty() || loginKey.empty()) throw Error("계정 정보를 받지 못했습니다.");
            User::KeepAccount(userId, loginKey);
            onLoaded();
        });
}

}  // namespace lantern
