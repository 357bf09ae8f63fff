/*
 * Feeds the character's events to a state machine: running, skills and death go in as parameters,
 * while idle, stun and knock-back are states played directly.
 */
#include "game/combat/view/animator_trigger.h"

#include "engine/animation/animator.h"
#include "game/combat/skills/skill.h"

namespace lantern {

REGISTER_COMPONENT(AnimatorTrigger);

void AnimatorTrigger::OnEnable() {
    isDead = false;
    animator->SetEnabled(true);
}

void AnimatorTrigger::LateUpdate() {
    Owner().SetLocalPosition({});
    if (isDead) return;
    for (const auto& part : setZeroTransforms) part->SetLocalPosition({});
}

void AnimatorTrigger::PlayAnimation(const std::string& state) {
    if (isDead) return;
    animator->Play(state);
    currentAniName = state;
}

void AnimatorTrigger::OnReset() {
    animator->Rebind();
    isDead = false;
}

void AnimatorTrigger::OnStartMove() {
    animator->SetBool("Running", true);
}

void AnimatorTrigger::OnEndMove() {
    animator->SetBool("Running", false);
}

void AnimatorTrigger::OnStartSkill(const Skill& skill) {
    if (!skill.animationName.empty()) animator->SetTrigger(skill.animationName);
    animator->speed = skill.skillUseInfo->haste;
}

void AnimatorTrigger::OnCompleteSkill() {
    animator->speed = 1;
    // A stun or knock-back that cut the skill short stays on show until its own end event plays
    // idle.
    if (currentAniName != "KnockBack" && currentAniName != "Stun") PlayAnimation(idle);
}

void AnimatorTrigger::OnDie() {
    isDead = true;
    OnEndMove();
    animator->SetTrigger("DeathTrigger");
}

void AnimatorTrigger::OnResurrect() {
    OnReset();
    // Dying stunned leaves "Stun" here, and later skill ends would then not return to idle.
    currentAniName = idle;
}

}  // namespace lantern
