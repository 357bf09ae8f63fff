#pragma once

#include "engine/ui/ui_element.h"

namespace lantern {

struct Input;

/// Base of what answers touches in its rectangle. One that is not interactable is greyed and still
/// catches touches; a disabled one is not there at all.
class Control : public UiElement {
public:
    bool interactable = true;
    /// Whether being pressed or not interactable shows. Off for an area as large as a screen.
    bool feedback = true;
    FIELDS(Control, UiElement, interactable, feedback)

    bool Answers() const { return interactable && IsRunning(); }

    Color Tint() const override;
    bool CatchesTouches() const override { return true; }

protected:
    friend class EventSystem;

    /// For a press on itself or below it. Whether it was moving, in which case the press does nothing more.
    virtual bool Halt() { return false; }
    // Points are on the screen.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnClick() {}
    /// Whether it takes over a drag that sets out this way, on itself or on something below it.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnDragEnd() {}
    /// Whether it used the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Each frame from its click until a press elsewhere, or until it returns false.
    virtual bool OnKeys(Input&) { return false; }
    virtual void OnLoseFocus() {}

private:
    bool pressed_ = false;
};

}  // namespace lantern
