/*
 * Waits for the target's `Life` to announce a death and answers with a heal, whose amount goes
 * back to `Life` as the listener's result.
 */
#include "game/combat/effects/skill_effect_survive.h"

#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectSurvive);

bool SkillEffectSurvive::StartDuration() {
    if (!SkillEffectEvent::StartDuration()) return false;
    TargetLife().eventBeforeApplyDead.Add(this, &SkillEffectSurvive::OnAfterApplyDamage);
    return true;
}

void SkillEffectSurvive::Undo() {
    TargetLife().eventBeforeApplyDead.RemoveAll(this);
}

double SkillEffectSurvive::ApplySurviveEffect(Life& life) {
    // Life above 0 means that another listener has already saved the target, so this effect keeps
    // its use.
    if (remainInnerCoolTime != 0 || life.life > 0 || isFinished) return 0;
    // With a maximum life of 200, a `Rate` of 0.25 heals 50.
    const double heal = subType == SubType::Rate ? life.maxLife * surviveLife : surviveLife;
    const auto info = skillUseInfo->Copy("survive");
    // The flags are cleared on a copy, so the heal does not count as critical, passive or drain.
    info->isCritical = info->isPassive = info->isDrain = false;
    if (heal > 0) life.ApplyHeal(target, heal, *info, true);
    // Target and sender trade places here, which sends the shot back.
    CreateByEvent({creator, sender, target, (sender ? sender : target)->Position(), info});
    // Without its creator it fires nothing, but the use still counts.
    if (!creator) {
        remainInnerCoolTime = innerCoolTime;
        if (count > 0 && --remainCount <= 0) End();
    }
    return heal;
}

}  // namespace lantern
