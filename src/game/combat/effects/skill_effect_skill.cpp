/*
 * Applies one change to a skill found by name and takes the same change back in `Undo`. The
 * branches of `StartDuration` and `Undo` mirror each other, so a new kind of change needs a branch
 * in both. `currentValue` remembers the amount that the skill holds from this effect.
 */
#include "game/combat/effects/skill_effect_skill.h"

#include "engine/core/error.h"
#include "game/character/attribute_container.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectSkill);

void SkillEffectSkill::Validate() const {
    // `StartDuration` reads the first entry without a check of its own.
    if (AddsValue() && values.empty()) throw Error("values needs at least one entry");
}

bool SkillEffectSkill::StartDuration() {
    if (!SkillEffectDuration::StartDuration()) return false;
    skill = targetAttr->skillUser->GetSkill(skillName);
    // A target without that skill is no failure: the effect runs its time and changes nothing, and
    // `Undo` skips it too.
    if (!skill) return true;
    if (AddsValue()) {
        currentValue = values.at(0);
        skill->AddSkillValue(*this, currentValue);
    } else if (type == Type::AddCreators) {
        skill->AddCreators(gameObjectCreators);
    } else if (subType == SubType::TargetType) {
        skill->ChangeTargetType(*this, targetType);
    } else if (subType == SubType::RequireCheckerCheckType) {
        skill->ChangeRequireCheckerCheckType(*this, checkType);
    }
    return true;
}

bool SkillEffectSkill::Consume() {
    if (values.size() > 1) {
        const float next = values[std::min<std::size_t>(consumedCount + 1, values.size() - 1)];
        // `std::exchange` hands over the old amount while storing the new one, which keeps
        // `currentValue` in step with the skill.
        skill->ModifySkillValue(*this, std::exchange(currentValue, next), next);
    }
    // With an `availableCount` of 2, the first use counts to 1 and the effect goes on; the second
    // counts to 2, ends it and returns true.
    if (availableCount <= 0 || ++consumedCount < availableCount) return false;
    End();
    return true;
}

void SkillEffectSkill::Undo() {
    if (!skill) return;
    if (AddsValue()) {
        skill->RemoveSkillValue(*this, currentValue);
    } else if (type == Type::AddCreators) {
        skill->RemoveCreators(gameObjectCreators);
    } else if (subType == SubType::TargetType) {
        skill->RollbackTargetType(*this);
    } else if (subType == SubType::RequireCheckerCheckType) {
        skill->RollbackRequireCheckerCheckType(*this);
    }
}

}  // namespace lantern
