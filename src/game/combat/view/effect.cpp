/*
 * Picks a copy's rotation: along the creator's heading, from the creator towards the target, or
 * else the template's own.
 */
#include "game/combat/view/effect.h"

namespace lantern {

REGISTER_COMPONENT(Effect);

Quat Effect::RotationFor(const GameObject& creator, Vec3 targetPosition) const {
    if (rotationType == RotationType::CreatorFoward) return LookRotation(creator.Forward());
    if (rotationType == RotationType::CreatorToTarget) return LookRotation(targetPosition - creator.Position());
    return Owner().Rotation();
}

}  // namespace lantern
