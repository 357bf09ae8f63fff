/*
 * Does its work in a single step: it resets the named skill if the target has it, then returns
 * false so that `SkillEffectSystem` disposes of it.
 */
#include "game/combat/effects/skill_effect_skill_instant.h"

#include "game/character/attribute_container.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectSkillInstant);

bool SkillEffectSkillInstant::FixedStepBySystem() {
    const auto skill = targetAttr->skillUser->GetSkill(skillName);
    if (skill && type == Type::ResetCool) skill->ResetCool();
    return false;
}

}  // namespace lantern
