/*
 * Toggles the frames on a click and then raises the event, so listeners see the new state.
 */
#include "game/foundation/screens/toggle_frame_button.h"

#include "engine/ui/button.h"

namespace lantern {

REGISTER_COMPONENT(ToggleFrameButton);

void ToggleFrameButton::Awake() {
    button->onClick.Add(this, &ToggleFrameButton::OnClickToggle);
}

void ToggleFrameButton::OnClickToggle() {
    Toggle();
    eventOnClickToggle.Raise(*this);
}

void ToggleFrameButton::Toggle() {
    // Worked out once before the loop, whose first step changes the very frame it is read from.
    const bool show = !IsToggleOn();
    for (const auto& frame : frames) frame->SetActive(show);
}

}  // namespace lantern
