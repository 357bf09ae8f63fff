/*
 * Holds an immunity in the target's `Forcer` from the start of the effect until `Undo`.
 */
#include "game/combat/effects/skill_effect_immune.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectImmune);

bool SkillEffectImmune::StartDuration() {
    // The type is tested first, so an unsupported one is refused before the base class starts the
    // duration.
    if ((!Forcer::Moves(forcerType) && forcerType != Forcer::Type::Stun) || !SkillEffectDuration::StartDuration())
        return false;
    target->GetComponent<Forcer>()->AddImmune(forcerType, this);
    return true;
}

void SkillEffectImmune::Undo() {
    target->GetComponent<Forcer>()->RemoveImmune(forcerType, this);
}

}  // namespace lantern
