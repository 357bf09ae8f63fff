/*
 * Ties a force on the target's `Forcer` to the life of a timed effect. `StartDuration` registers
 * this effect there with a velocity, and `Undo` removes that registration under the same type.
 */
#include "game/combat/effects/skill_effect_forcer.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectForcer);

bool SkillEffectForcer::StartDuration() {
    const auto forcer = target->GetComponent<Forcer>();
    // A stun has no direction, so it needs no origin and passes an empty velocity.
    if (forcerType == Forcer::Type::Stun)
        return SkillEffectDuration::StartDuration() && forcer->AddForce(forcerType, this, {});

    const bool pulls = forcerType == Forcer::Type::Pull;
    const Ref<GameObject>& origin = pulls ? creator : sender;
    if (!Forcer::Moves(forcerType) || !origin) return false;
    // A push also moves a character that the same blow has killed.
    StartDurationProtected();
    // With the origin at (0, 0, 0), the target at (3, 0, 0) and a `value` of 5, a knock-back gets
    // (5, 0, 0) and a pull (-5, 0, 0).
    const Vec3 away = Normalized(target->Position() - origin->Position());
    return forcer->AddForce(forcerType, this, (pulls ? -away : away) * value);
}

void SkillEffectForcer::Undo() {
    target->GetComponent<Forcer>()->RemoveForce(forcerType, this);
}

}  // namespace lantern
