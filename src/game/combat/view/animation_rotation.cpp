/*
 * Holds only the registration; the turning is done inline in the class.
 */
#include "game/combat/view/animation_rotation.h"

namespace lantern {

REGISTER_COMPONENT(AnimationRotation);

}  // namespace lantern
