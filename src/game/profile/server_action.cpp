/*
 * Builds a server request by chained setters and runs it through one fixed path. Send locks the
 * buttons, posts the body, and on the reply unlocks them and lets Handle choose between success
 * and refusal. An exception from a handler ends in the Catch branch, which shows the failure
 * toast.
 */
#include "game/profile/server_action.h"

#include "engine/core/promise.h"
#include "engine/core/text_util.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/http_network_manager.h"

namespace lantern {
namespace {

void ShowToast(std::string_view pattern, std::string_view outsideText) {
    if (!pattern.empty()) AlertUI::ShowAlert(ReplaceAll(pattern, "{}", Literal(outsideText)));
}

}  // namespace

ServerAction::ServerAction(std::string path, std::string_view name)
    : path_(std::move(path)),
      refusedToast_(std::string(name) + " 실패: {}"),
      failedToast_(std::string(name) + " 실패 (연결이 원활하지 않습니다.): {}") {}

ServerAction& ServerAction::Locking(std::vector<Ref<Button>> buttons) {
    std::ranges::move(buttons, std::back_inserter(buttons_));
    return *this;
}

ServerAction& ServerAction::Toasts(std::string refused, std::string failed) {
    refusedToast_ = std::move(refused);
    failedToast_ = std::move(failed);
    return *this;
}

ServerAction& ServerAction::OnReply(Handler handler) {
    onReply_ = std::move(handler);
    return *this;
}

ServerAction& ServerAction::OnRefused(Handler handler) {
    onRefused_ = std::move(handler);
    return *this;
}

ServerAction& ServerAction::OnFailed(std::function<void()> handler) {
    onFailed_ = std::move(handler);
    return *this;
}

void ServerAction::Send(const Tracked* owner, Json body, Handler onSuccess) const {
    SetLocked(true);
    // Both callbacks share this copy, since the action itself is often a temporary that is gone
    // before the reply comes.
    const auto action = std::make_shared<const ServerAction>(*this);
    HttpNetworkManager::instance->ReqInfo(path_, std::move(body))
        .Then([action, owner = RefBase(owner), onSuccess = std::move(onSuccess)](const Json& reply) {
            // Unlocking comes before the handlers, so one that throws cannot leave the buttons
            // locked, and before the owner check, so it happens even when the owner is gone.
            action->SetLocked(false);
            if (!owner.Expired()) action->Handle(reply, onSuccess);
        })
        .Catch([action, owner = RefBase(owner)](const std::exception& error) {
            // The toast does not depend on the owner; only the handler does.
            ShowToast(action->failedToast_, error.what());
            if (action->onFailed_ && !owner.Expired()) action->onFailed_();
        });
}

void ServerAction::SetLocked(bool locked) const {
    for (const auto& button : buttons_) {
        if (button) button->interactable = !locked;
    }
}

void ServerAction::Handle(const Json& reply, const Handler& onSuccess) const {
    if (onReply_) onReply_(reply);
    const Json* success = reply.Find("success");
    // Only a "success" member equal to true counts; a reply without one is treated as a refusal.
    if (success && *success == Json(true)) {
        if (onSuccess) onSuccess(reply);
        return;
    }
    const Json* reason = reply.Find("failReason");
    // A missing reason, or one that is not a string, fills the "{}" with nothing.
    ShowToast(refusedToast_, reason && reason->IsString() ? reason->AsString() : "");
    if (onRefused_) onRefused_(reply);
}

}  // namespace lantern
