#pragma once

#include "engine/core/event.h"
#include "game/combat/effects/skill_effect.h"

namespace lantern {

/// What an instant effect's amount is a rate of.
ENUM(InstantApplyType, AttackRate, LifeRate, LifeRateByMissingLife);

/// A heal or a resurrection, done at its first step.
class SkillEffectCharacterInstant : public SkillEffect {
public:
    MEMBER_ENUM(Type, Heal, Resurrect);

    Type type = Type::Heal;
    InstantApplyType applyType = InstantApplyType::AttackRate;
    float value = 1;
    FIELDS(SkillEffectCharacterInstant, SkillEffect, type, applyType, value)

    Event<SkillEffect&> eventApplyInstantEffect;

    bool FixedStepBySystem() override;
    bool CanApply(const GameObject& candidate) const override;

protected:
    virtual void ApplyInstantEffect();
    void EventApplyInstantEffect() { eventApplyInstantEffect.Raise(*this); }
    /// `value` times what `applyType` names.
    double Amount(double attack) const;
};

}  // namespace lantern
