/*
 * Waits until both consent toggles are on, stores the consent and closes itself after a short
 * delay. Being hidden raises eventConfirm, which tells listeners that the popup is gone.
 */
#include "game/shell/popup_rule.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/foundation/rules/tol_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(PopupRule);

void PopupRule::Awake() {
    // With consent stored the popup hides at once and needs no handlers.
    if (Platform::Current().preferences.GetInt(kConsentKey) > 0) return Owner().SetActive(false);
    buttonContinue->onClick.Add(this, &PopupRule::OnClickContinue);
    buttonGame->onClick.Add(this, &PopupRule::OnClickGame);
    buttonPrivacy->onClick.Add(this, &PopupRule::OnClickPrivacy);
    toggleGame->onValueChanged.Add(this, &PopupRule::OnToggle);
    togglePrivacy->onValueChanged.Add(this, &PopupRule::OnToggle);
}

void PopupRule::OnDisable() {
    BaseFrame::OnDisable();
    eventConfirm.Raise();
}

void PopupRule::OnToggle(bool value) {
    // Both toggles call this; turning one on while the other is off changes nothing yet.
    if (!value || !toggleGame->IsOn() || !togglePrivacy->IsOn()) return;
    Platform::Current().preferences.SetInt(kConsentKey, 1);
    buttonGame->interactable = false;
    buttonPrivacy->interactable = false;
    // Locked so that neither toggle can be turned back, or start a second ConfirmAll, during the
    // delay.
    toggleGame->interactable = false;
    togglePrivacy->interactable = false;
    StartRoutine(ConfirmAll());
}

Routine PopupRule::ConfirmAll() {
    // Leaves the locked toggles in view for half a second.
    co_await Wait::RealSeconds(0.5);
    OnClickClose();
}

void PopupRule::OnClickGame() {
    AlertUI::OpenLink(TOLConst::gameUrl);
}

void PopupRule::OnClickPrivacy() {
    AlertUI::OpenLink(TOLConst::privacyUrl);
}

void PopupRule::OnClickContinue() {
    popupContinue->SetActive(true);
}

}  // namespace lantern
