#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Animator;

/// Code attached to some states of the `Animator` on the same object.
class StateBehaviour : public Component {
public:
    /// The names of those states.
    std::vector<std::string> states;
    FIELDS(StateBehaviour, Component, states)

    /// Every frame in such a state, after its clip was applied.
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace lantern
