/*
 * Hooks the button on Awake, so that a click passes the message, as it stands then, to AlertUI.
 */
#include "game/foundation/screens/message_button.h"

#include "engine/ui/button.h"
#include "game/foundation/screens/alert_ui.h"

namespace lantern {

REGISTER_COMPONENT(MessageButton);

void MessageButton::Awake() {
    button->onClick.Add(this, &MessageButton::OnClickButton);
}

void MessageButton::OnClickButton() {
    AlertUI::ShowAlert(message);
}

}  // namespace lantern
