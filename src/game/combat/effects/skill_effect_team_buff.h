#pragma once

#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

/// Fires its creators at every member of the player's active line-up, if its creator is one of them, and
/// ends their effects when it ends. An opponent's or a benched character's does nothing.
class SkillEffectTeamBuff : public SkillEffectDuration {
public:
    GameObjectCreators teamBuffEffects;
    FIELDS(SkillEffectTeamBuff, SkillEffectDuration, teamBuffEffects)

protected:
    bool StartDuration() override;
    void Undo() override { teamBuffEffects.EndStuffs(); }
};

}  // namespace lantern
