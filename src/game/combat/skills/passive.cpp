/*
 * Fires its creators at its own object whenever it is enabled, under a fresh context marked
 * passive.
 */
#include "game/combat/skills/passive.h"

namespace lantern {

REGISTER_COMPONENT(Passive);

void Passive::OnEnable() {
    const auto info = MakeShared<SkillUseInfo>();
    info->isPassive = true;
    gameObjectCreators.Create(Firing::At(&Owner(), &Owner(), info));
}

}  // namespace lantern
