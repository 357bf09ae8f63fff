/*
 * Limits how often an effect may answer events, by a cool time and a count. `CreateByEvent`
 * answers by firing creators, and `Spend` by drawing on a pool.
 */
#include "game/combat/effects/skill_effect_event.h"

#include "engine/core/raised_flag.h"
#include "game/combat/step_helpers.h"

namespace lantern {

bool SkillEffectEvent::StartDuration() {
    remainCount = count;
    return SkillEffectDuration::StartDuration();
}

bool SkillEffectEvent::FixedStepBySystem() {
    CountDownToZero(remainInnerCoolTime);
    return SkillEffectDuration::FixedStepBySystem();
}

void SkillEffectEvent::CreateByEvent(Firing firing) {
    // What it fires can raise the very event that it waits for.
    if (firing_ || isFinished || !IsReady() || !firing.creator) return;
    for (const RequireChecker& checker : requireCheckers) {
        if (!checker.Check(*firing.creator, *firing.creator)) return;
    }
    // Copied first, so that clearing the passive flag leaves this effect's own context as it was.
    firing.createInfo = firing.createInfo->Copy();
    firing.createInfo->isPassive = false;

    const RaisedFlag guard(firing_);
    gameObjectCreators.Create(firing);
    remainInnerCoolTime = innerCoolTime;
    // With a count of 2, the second firing brings the rest to 0 and ends the effect.
    if (count > 0 && --remainCount <= 0) End();
}

double SkillEffectEvent::Spend(double wanted, double& pool) {
    remainInnerCoolTime = innerCoolTime;
    if (remainCount > 0) --remainCount;
    // Wanting 50 from a pool of 30 takes 30 and empties it. An infinite pool is left untouched.
    const double taken = std::min(wanted, pool);
    if (std::isfinite(pool)) pool -= taken;
    return taken;
}

}  // namespace lantern
