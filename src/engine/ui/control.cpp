/*
 * Picks a control's tint: not being interactable outranks being pressed, and without feedback it
 * stays white.
 */
#include "engine/ui/control.h"

namespace lantern {

Color Control::Tint() const {
    constexpr Color kPressed{0.8F, 0.8F, 0.8F, 1};
    constexpr Color kUnavailable{0.52F, 0.52F, 0.58F, 1};
    if (!feedback) return kWhite;
    return !interactable ? kUnavailable : pressed_ ? kPressed : kWhite;
}

}  // namespace lantern
