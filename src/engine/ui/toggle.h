#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace lantern {

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch the last one off.
    bool allowSwitchOff = false;
    FIELDS(ToggleGroup, Component, allowSwitchOff)
};

/// A switch. It fires whenever its value changes, also when code sets it.
class Toggle : public Control {
public:
    /// Shown while it is on.
    Ref<GameObject> mark;
    /// On an object above all of the group's toggles.
    Ref<ToggleGroup> group;
    FIELDS(Toggle, Control, mark, group, isOn)

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

protected:
    void OnEnable() override { ShowMark(); }
    void OnClick() override;

private:
    void ShowMark();

    bool isOn = false;
};

}  // namespace lantern
