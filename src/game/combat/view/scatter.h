#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Moves its object to another place within a range each time that it is shown, so that numbers which pop up
/// together can be told apart. It draws no random numbers, because what is on screen must not change a fight.
class Scatter : public Component {
public:
    /// Either way from its parent.
    Vec2 range;
    FIELDS(Scatter, Component, range)

protected:
    void OnEnable() override;
};

}  // namespace lantern
