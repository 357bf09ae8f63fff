#pragma once

#include "game/character/rules/stat_types.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

/// A buff or a debuff: it changes one cell of its target's stats, and changes it back when it ends.
class SkillEffectAttribute : public SkillEffectDuration {
public:
    ValueType valueType = ValueType::Base;
    AttributeType attributeType = AttributeType::life;
    /// For each stack. Stacks scale a multiplier too: 1.2 at two stacks is × 2.4.
    float value = 0;
    FIELDS(SkillEffectAttribute, SkillEffectDuration, valueType, attributeType, value)

    void Validate() const override { ValidateStacks(1); }
    /// Throws for a change that could not be taken back.
    void ValidateStacks(int stacks) const;

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    bool Multiplies() const;
    bool Reverses() const { return valueType == ValueType::ReverseRate || valueType == ValueType::ReverseRateBuff; }

    double applyedValue = 0;
};

}  // namespace lantern
