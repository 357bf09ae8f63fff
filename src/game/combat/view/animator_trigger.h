#pragma once

#include "game/combat/view/animation_link.h"

namespace lantern {

class Animator;

/// The link for a model with a state machine. It shows stuns, knock-backs and haste too.
class AnimatorTrigger : public AnimationLink {
public:
    Ref<Animator> animator;
    /// Parts that are pinned to their parent's origin, except while the character is dead.
    std::vector<Ref<GameObject>> setZeroTransforms;
    /// The name of the idle state.
    std::string idle = "Idle";
    FIELDS(AnimatorTrigger, AnimationLink, animator, setZeroTransforms, idle)
    METHODS(AnimatorTrigger, Hit, OnCallChangeFace)

    /// Ignored while the character is dead.
    void PlayAnimation(const std::string& state);

    /// Clips may call these two, to no effect.
    void Hit() {}
    void OnCallChangeFace() {}

protected:
    void OnEnable() override;
    void LateUpdate() override;

    void OnReset() override;
    void OnStartMove() override;
    void OnEndMove() override;
    void OnStartSkill(const Skill& skill) override;
    void OnCompleteSkill() override;
    void OnDie() override;
    void OnResurrect() override;
    void OnStartKnockBack() override { PlayAnimation("KnockBack"); }
    void OnEndKnockBack() override { PlayAnimation(idle); }
    void OnStartStun() override { PlayAnimation("Stun"); }
    void OnEndStun() override { PlayAnimation(idle); }

private:
    bool isDead = false;
};

}  // namespace lantern
