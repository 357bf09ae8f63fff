#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace lantern {

class Button;

/// Hands the pointer and the keyboard to the controls. It runs at any time scale.
class EventSystem {
public:
    /// How far a press may wander, in screen units, before it becomes a drag.
    int dragThreshold = 10;
    /// Raised before a button's own listeners, for a sound that all buttons share.
    Event<Button&> eventButtonClick;

    static EventSystem& Current();

    /// Acts on the current `Input`. Errors in listeners are contained.
    void Process();
    /// Whether the last press came down on the interface rather than on the world behind it.
    bool PressWasOnInterface() const { return pressWasOnInterface_; }

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Focus(const Ref<Control>& control);

    Ref<GameObject> touched_;
    Ref<Control> pressed_;
    Ref<Control> dragged_;
    Ref<Control> focused_;
    Vec2 lastPoint_;
    bool pressWasOnInterface_ = false;
};

/// One whole frame of a running game: input goes to the UI, the scene runs, and the input is spent.
void RunInteractiveFrame(double realSeconds);

}  // namespace lantern
