#pragma once

#include "engine/core/event.h"
#include "game/combat/effects/skill_effect.h"

namespace lantern {

/// Makes a named skill of its target ready at once.
class SkillEffectSkillInstant : public SkillEffect {
public:
    MEMBER_ENUM(Type, ResetCool);

    Type type = Type::ResetCool;
    float value = 1;
    /// The name of the skill's object.
    std::string skillName;
    FIELDS(SkillEffectSkillInstant, SkillEffect, type, value, skillName)

    Event<SkillEffect&> eventEndSkillEffect;

    bool FixedStepBySystem() override;

protected:
    void OnDestroy() override { eventEndSkillEffect.Raise(*this); }
};

}  // namespace lantern
