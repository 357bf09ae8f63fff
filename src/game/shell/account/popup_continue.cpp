/*
 * Wires two buttons to the popups they open; this frame does not close itself when one of them
 * appears.
 */
#include "game/shell/account/popup_continue.h"

#include "engine/ui/button.h"

namespace lantern {

REGISTER_COMPONENT(PopupContinue);

void PopupContinue::Awake() {
    buttonLoadFromKey->onClick.Add(this, [this] { popupLoadFromKey->SetActive(true); });
    buttonGetKeyByEmail->onClick.Add(this, [this] { popupGetKeyByEmail->SetActive(true); });
}

}  // namespace lantern
