#pragma once

#include "game/combat/view/animation_link.h"

namespace lantern {

class Animation;

/// The link for a model with the four plain clips "Wait", "Walk", "Attack" and "Dead".
class CustomAnimator : public AnimationLink {
public:
    Ref<Animation> animation;
    FIELDS(CustomAnimator, AnimationLink, animation)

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
