#pragma once

#include "game/combat/view/animation_link.h"

namespace lantern {

class Animation;
class MeshRenderer;

/// The link for a model with the four plain clips "Wait", "Walk", "Attack" and "Dead".
class CustomAnimator : public AnimationLink {
public:
    Ref<Animation> animation;
    /// Optional: a blob that is hidden during "Dead", in which a monster fades away.
    Ref<MeshRenderer> shadow;
    FIELDS(CustomAnimator, AnimationLink, animation, shadow)

    /// Ignored from "Dead" until a resurrection.
    void PlayAnimation(const std::string& clip);

protected:
    void OnStartMove() override { PlayAnimation("Walk"); }
    void OnEndMove() override { PlayAnimation("Wait"); }
    void OnStartSkill(const Skill&) override { PlayAnimation("Attack"); }
    void OnCompleteSkill() override { PlayAnimation("Wait"); }
    void OnDie() override { PlayAnimation("Dead"); }
    void OnResurrect() override;
    void OnStartKnockBack() override { PlayAnimation("Wait"); }
    void OnEndKnockBack() override { PlayAnimation("Wait"); }
    void OnStartStun() override { PlayAnimation("Wait"); }
    void OnEndStun() override { PlayAnimation("Wait"); }
};

}  // namespace lantern
