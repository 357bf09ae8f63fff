/*
 * Checks the calls that content wires to a button and, on a click, raises the shared event, then
 * sends those calls, then raises onClick.
 */
#include "engine/ui/button.h"

#include "engine/core/error.h"
#include "engine/ui/event_system.h"

namespace lantern {

REGISTER_COMPONENT(Button);

void Button::Validate() const {
    for (const auto& [target, method] : calls) {
        if (!target->Understands(method)) throw Error("{} has no method \"{}\"", target->name, method);
    }
}

void Button::OnClick() {
    EventSystem::Current().eventButtonClick.Raise(*this);
    for (const auto& [target, method] : calls) {
        // An earlier call may have destroyed this target.
        if (target) target->Send(method);
    }
    onClick.Raise();
}

}  // namespace lantern
