/*
 * Switches toggles and keeps a group to one. SetOn stores the new value before it switches the
 * others off, so their events come before its own.
 */
#include "engine/ui/toggle.h"

namespace lantern {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    if (on && group) {
        for (const auto& other : group->Owner().GetComponentsInChildren<Toggle>(Hidden::Include)) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    ShowMark();
    onValueChanged.Raise(on);
}

void Toggle::OnClick() {
    // A grouped toggle that is on ignores clicks unless the group allows switching off.
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

void Toggle::ShowMark() {
    if (mark) mark->SetActive(isOn);
}

}  // namespace lantern
