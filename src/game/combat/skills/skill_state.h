#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Skill;

/// Decides how long a use of the skill on its object takes, and when that fires.
class ISkillState : public Component {
public:
    FIELDS(ISkillState, Component)

    /// Whether a running use may be cancelled because its target became invalid.
    virtual bool CanCancel() const = 0;
    virtual bool CanStart() const = 0;
};

/// The ordinary use: a cast, one or more channels that each end in a firing, a recovery and perhaps a
/// delay after it. Haste shortens every phase, and each takes at least one step.
class SkillStateCasting : public ISkillState {
public:
    MEMBER_ENUM(State, Ready, Casting, Channeling, Recover, PostDelay);

    float castTime = 0;
    std::vector<float> channelingTime;
    float recoverTime = 0;
    float postDelayTime = 0;
    FIELDS(SkillStateCasting, ISkillState, castTime, channelingTime, recoverTime, postDelayTime)

    State currentState = State::Ready;

    bool CanCancel() const override { return currentState != State::Recover; }
    bool CanStart() const override { return currentState == State::Ready; }
    void Validate() const override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnStartSkill();
    void OnCancelSkill(Skill& cancelled, bool resetCool);
    void Enter(State state, float seconds);
    void Fire();
    void Finish();

    Ref<Skill> skill;
    float remainStateTime = 0;
    int numChanneling = 0;
    bool usingSkill = false;
    float haste = 1;
};

/// A charge: it fires once, when the skill's mover brings the caster to the target.
class SkillStateWithSkillMover : public ISkillState {
public:
    FIELDS(SkillStateWithSkillMover, ISkillState)

    bool CanCancel() const override { return false; }
    bool CanStart() const override { return true; }
    void Validate() const override;

protected:
    void Awake() override;
};

}  // namespace lantern
