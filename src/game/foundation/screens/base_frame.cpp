/*
 * Opens, closes and locks a frame. Enabling puts its close action on the back button stack and
 * disabling takes it off. SetOff either deactivates the object at once or starts the closing clip,
 * whose end calls PopupClose; that deactivation then leads to OnDisable.
 */
#include "game/foundation/screens/base_frame.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/foundation/screens/back_button_manager.h"

namespace lantern {

REGISTER_COMPONENT(BaseFrame);

void BaseFrame::Start() {
    popupAnimator = GetComponent<Animator>();
    buttonBlank = GetComponent<Button>();
    for (const auto& button : {buttonBlank, buttonClose, buttonCancel}) {
        if (button) button->onClick.Add(this, &BaseFrame::OnClickClose);
    }
    if (buttonConfirm) buttonConfirm->onClick.Add(this, &BaseFrame::OnClickConfirm);
}

void BaseFrame::OnEnable() {
    if (BackButtonManager::instance && ClosesOnBackKey())
        BackButtonManager::instance->AddBackButtonStack(CloseAction());
}

void BaseFrame::OnDisable() {
    // ClosesOnBackKey is not asked again, so the entry goes even if the answer has changed since
    // enabling.
    if (BackButtonManager::instance) BackButtonManager::instance->RemoveBackButtonStack(CloseAction());
    // However it came to be hidden, it must not reopen with dead buttons.
    if (std::exchange(closing_, false)) SwitchButtons(true);
}

void BaseFrame::SetOff() {
    // A frame that is not on screen cannot play its clip.
    if (!popupAnimator || !IsRunning()) return Owner().SetActive(false);
    popupAnimator->SetTrigger("Off");
    // Remembers that the buttons were locked here, so that OnDisable switches them back on only
    // after a close that was under way.
    closing_ = true;
    SwitchButtons(false);
}

void BaseFrame::PopupClose() {
    Owner().SetActive(false);
}

void BaseFrame::SwitchButtons(bool enabled) const {
    for (const auto& button : Buttons()) {
        if (button) button->SetEnabled(enabled);
    }
}

}  // namespace lantern
