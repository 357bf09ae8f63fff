/*
 * Adds a repeating shot to a timed effect. The base class decides in each step whether the effect
 * still runs, and a countdown decides when `Create` fires.
 */
#include "game/combat/effects/skill_effect_periodic.h"

#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectPeriodic);

void SkillEffectPeriodic::Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget,
                               const Ref<GameObject>& bySender, const Shared<SkillUseInfo>& createInfo) {
    SkillEffectDuration::Init(byCreator, onTarget, bySender, createInfo);
    if (startApply) Create();
    // The countdown starts full, whether or not `startApply` has already fired once.
    remainPeriodicTime = periodicTime;
}

bool SkillEffectPeriodic::FixedStepBySystem() {
    // The step that ends the effect fires nothing more.
    if (!SkillEffectDuration::FixedStepBySystem()) return false;
    if (PeriodElapsed(remainPeriodicTime, periodicTime)) Create();
    return true;
}

void SkillEffectPeriodic::Create() const {
    // The periodic mark goes on a copy, because `skillUseInfo` itself must stay unmarked.
    const auto tick = skillUseInfo->Copy();
    tick->isPeriodic = true;
    periodicEffects.Create(Firing::At(creator, target, tick));
}

}  // namespace lantern
