#pragma once

#include "game/character/rules/stat_types.h"
#include "game/combat/effects/skill_effect_character_instant.h"

namespace lantern {

/// A hit. Its amount, its critical roll, its drain and its chance of a second hit are decided here; the
/// target's `Life` does the rest.
class SkillEffectDamage : public SkillEffectCharacterInstant {
public:
    MEMBER_ENUM(DrainType, None, DamageRate, Value, LifeRate, LifeRateByMissingLife);

    DrainType drainType = DrainType::None;
    float drainValue = 0;
    FIELDS(SkillEffectDamage, SkillEffectCharacterInstant, drainType, drainValue)

    Event<SkillEffect&> eventDamage;
    /// The target's life is 0 after the hit.
    Event<SkillEffect&> eventKill;

protected:
    void ApplyInstantEffect() override;

private:
    /// The creator's rate less the target's.
    double Edge(AttributeType own, AttributeType opposed) const;
    double RollDamage() const;
    /// None for the kinds of drain that depend on the damage dealt.
    std::optional<double> DrainBeforeHit() const;
};

}  // namespace lantern
