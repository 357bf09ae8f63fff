#pragma once

#include "engine/animation/state_behaviour.h"

namespace lantern {

/// Turns a model to a fixed angle while one of its states plays.
class AnimationRotation : public StateBehaviour {
public:
    /// Euler angles in degrees.
    Vec3 rot;
    FIELDS(AnimationRotation, StateBehaviour, rot)

    void OnStateUpdate(Animator&) override { Owner().SetLocalRotation(FromEuler(rot)); }
    void OnStateExit(Animator&) override { Owner().SetLocalRotation({}); }
};

}  // namespace lantern
