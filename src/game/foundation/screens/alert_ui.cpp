/*
 * Shows one shared toast and hides it again after a delay. The static calls reach the scene's
 * component through `instance`, which `Awake` sets, so none may show a message before that.
 */
#include "game/foundation/screens/alert_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(AlertUI);

void AlertUI::Awake() {
    instance = this;
    imageAlert->Owner().SetActive(false);
}

void AlertUI::OpenLink(const std::string& url) {
    Platform::Current().openLink(
        url, [] { ShowAlert("링크를 열지 못했습니다.\n이 기기에서 링크를 열어 줄 앱을 찾지 못했습니다."); });
}

void AlertUI::ShowAlert(std::string message, float duration) {
    AlertUI& toast = *instance;
    toast.imageAlert->Owner().SetActive(true);
    toast.imageAlert->color = kBlack.WithAlpha(0.5F);
    toast.textAlert->text = std::move(message);
    toast.textAlert->color = {1, 0.192156F, 0.192156F, 1};
    // The previous message's timer would otherwise hide the new message too early.
    toast.hideTimer_.Stop();
    // With no new timer, the message stays until a later one with a positive duration replaces it
    // and runs out.
    if (duration > 0) toast.hideTimer_ = toast.StartRoutine(toast.HideAfter(duration));
}

void AlertUI::ShowNeedTeamLevelAlert(int teamLevel) {
    ShowAlert(fmt::format("팀레벨이 {} 이상 이어야 합니다.", teamLevel));
}

Routine AlertUI::HideAfter(float duration) {
    co_await Wait::RealSeconds(duration);
    imageAlert->Owner().SetActive(false);
}

}  // namespace lantern
