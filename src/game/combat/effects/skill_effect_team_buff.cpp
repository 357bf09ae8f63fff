/*
 * Spreads one effect over the player's line-up. The creators fire once, at the start, so a later
 * change of line-up is not followed.
 */
#include "game/combat/effects/skill_effect_team_buff.h"

#include "game/character/attribute_container.h"
#include "game/combat/battlefield.h"
#include "game/combat/step_helpers.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectTeamBuff);

bool SkillEffectTeamBuff::StartDuration() {
    if (!SkillEffectDuration::StartDuration()) return false;
    if (!User::instance) return true;
    const auto& lineUp = User::instance->myTeamAttrs.at(Battlefield::Current().activeTeam.Ask(0));
    // Returning true lets the effect run its time without buffing anyone, instead of reporting a
    // failed start.
    if (!Contains(lineUp, creatorAttr)) return true;
    for (const auto& [uniqueId, member] : User::instance->myAttrs) {
        if (Contains(lineUp, member)) teamBuffEffects.Create(Firing::At(creator, &member->Owner(), skillUseInfo));
    }
    return true;
}

}  // namespace lantern
