#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// A piece of the HUD over the battlefield that floating texts keep out of while it shows, so that neither hides the
/// other. Its rectangle counts, not its children's.
class KeepTextsClear : public Component {
public:
    FIELDS(KeepTextsClear, Component)

    /// The rectangles of those that show now, in screen units.
    static std::vector<Rect> Areas();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
