/*
 * Opens the chat views in turn once the player has cleared the required stage.
 */
#include "game/shell/chat/chat_button.h"

#include "engine/ui/button.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"
#include "game/shell/rules/chat_rules.h"

namespace lantern {

REGISTER_COMPONENT(ChatButton);

void ChatButton::Awake() {
    buttonChat->onClick.Add(this, &ChatButton::OnClickChat);
    // This leaves toggleIdx_ alone, so the first press still opens the window.
    Show(kHidden);
}

void ChatButton::OnClickChat() {
    if (User::instance->userInfo->clearedStageNum < kChatStage)
        return AlertUI::ShowAlert("스테이지 12에서 승리해야 채팅 메뉴를 열 수 있습니다.");
    // Shows the current step and stores the next: 0, 1, 2, then 0 again.
    Show(std::exchange(toggleIdx_, (toggleIdx_ + 1) % kStepCount));
}

void ChatButton::Show(int step) const {
    chatFrame->SetActive(step == kWindow);
    chatSimpleFrame->SetActive(step == kTicker);
}

}  // namespace lantern
