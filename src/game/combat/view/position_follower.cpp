/*
 * Shifts the owner by the difference between the target's stored and current positions: from x 2
 * to 5 adds 3.
 */
#include "game/combat/view/position_follower.h"

namespace lantern {

REGISTER_COMPONENT(PositionFollower);

void PositionFollower::LateUpdate() {
    const Vec3 before = std::exchange(targetPos, target->Position());
    if (before != targetPos) Owner().SetPosition(Owner().Position() + targetPos - before);
}

}  // namespace lantern
