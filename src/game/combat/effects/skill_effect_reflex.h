#pragma once

#include "game/combat/effects/skill_effect_event.h"

namespace lantern {

/// Answers hits on its target by damaging its own creator, the character who placed it. The target's
/// damage is not reduced. Give it a `count` of -1 to leave the ending to `totalAmount`.
class SkillEffectReflex : public SkillEffectEvent {
public:
    MEMBER_ENUM(SubType, Value, ValueNotOver, DamageRate, MaxLifeRate, LifeRate);

    /// The kinds of hit that it answers.
    RangeType rangeType = RangeType::Any;
    SubType subType = SubType::Value;
    /// The most that it sends in all.
    float totalAmount = 100;
    /// For each hit: an amount or a rate, by `subType`. An answer is never more than the hit.
    double reflexAmount = kInfinity;
    FIELDS(SkillEffectReflex, SkillEffectEvent, rangeType, subType, totalAmount, reflexAmount)

    double remainAmount = 0;

    void ApplyReflexEffect(double damage, const SkillUseInfo& hit);

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    double Answer(double damage) const;
    double OnBeforeApplyDamageReduce(Life& life, double damage, const SkillUseInfo& hit);
};

}  // namespace lantern
