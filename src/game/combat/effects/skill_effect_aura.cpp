/*
 * Renews the aura's effects on a period of its own; the old ones end even when the creator is
 * gone.
 */
#include "game/combat/effects/skill_effect_aura.h"

#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectAura);

void SkillEffectAura::FixedUpdate() {
    if (!PeriodElapsed(remainAuraCheckTime, auraCheckTime)) return;
    auraEffects.EndStuffs();
    if (creator) auraEffects.Create({creator, target, creator, creator->Position(), skillUseInfo});
}

}  // namespace lantern
