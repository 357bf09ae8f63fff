#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Skill;

/// Base of the components that make a model follow what its parent, a battle character, does. They only
/// listen. A model that stands anywhere else, such as on a screen, stays passive.
class AnimationLink : public Component {
public:
    FIELDS(AnimationLink, Component)

    /// The state or clip that it last asked for.
    std::string currentAniName;

protected:
    void Awake() override;

    virtual void OnReset() {}
    virtual void OnStartMove() = 0;
    virtual void OnEndMove() = 0;
    virtual void OnStartSkill(const Skill& skill) = 0;
    virtual void OnCompleteSkill() = 0;
    virtual void OnDie() = 0;
    virtual void OnResurrect() = 0;
    virtual void OnStartKnockBack() = 0;
    virtual void OnEndKnockBack() = 0;
    virtual void OnStartStun() = 0;
    virtual void OnEndStun() = 0;
};

}  // namespace lantern
