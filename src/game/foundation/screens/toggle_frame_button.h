#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;

/// A menu button that shows or hides its frames together. A gated menu overrides `OnClickToggle`.
class ToggleFrameButton : public Component {
public:
    std::vector<Ref<GameObject>> frames;
    Ref<Button> button;
    FIELDS(ToggleFrameButton, Component, frames, button)

    Event<ToggleFrameButton&> eventOnClickToggle;

    virtual void OnClickToggle();
    /// The first frame decides, so all end in the same state.
    void Toggle();
    bool IsToggleOn() const { return !frames.empty() && frames.front()->ActiveSelf(); }

protected:
    void Awake() override;
};

}  // namespace lantern
