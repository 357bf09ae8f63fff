/*
 * Rolls the chance, then stops the mover of the firing's creator and starts the skill found by
 * name. The firing's target plays no part, and the result is null even on success.
 */
#include "game/combat/creators/skill_use_trigger.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

REGISTER_COMPONENT(SkillUseTrigger);

Ref<CreatedStuff> SkillUseTrigger::CreateFor(const Firing& firing) {
    const auto caster = firing.creator->GetComponent<AttributeContainer>();
    if (!Happens(createRate) || caster->life->IsDead()) return nullptr;
    caster->mover->SetEnabled(false);
    if (const auto skill = caster->skillUser->GetSkill(skillName)) caster->skillUser->StartSkillByTrigger(skill);
    return nullptr;
}

}  // namespace lantern
