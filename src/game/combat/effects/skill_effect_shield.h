#pragma once

#include "game/combat/effects/skill_effect_event.h"

namespace lantern {

/// Absorbs damage, after the target's reductions, from a pool of points. When the pool or the count is
/// spent, every timed effect on its object ends. Give it a `count` of -1 to leave the ending to the pool.
class SkillEffectShield : public SkillEffectEvent {
public:
    /// `Critical` absorbs at most an amount of each hit, and `ReverseCritical` lets at most that through.
    MEMBER_ENUM(Type, Normal, Critical, ReverseCritical);
    /// What the pool is a rate of. `DamageRate` is the creator's attack.
    MEMBER_ENUM(SubType, Value, DamageRate, MaxLifeRate, LifeRate, DamageMaxLifeRate);

    Type type = Type::Normal;
    SubType subType = SubType::Value;
    float totalAmount = 100;
    /// `DamageMaxLifeRate` adds this share of the target's maximum life.
    float totalAmount2 = 0;
    /// For each hit: an amount or a rate, by the two types.
    double absorbAmount = kInfinity;
    FIELDS(SkillEffectShield, SkillEffectEvent, type, subType, totalAmount, totalAmount2, absorbAmount)

    double remainAmount = 0;

    void ApplyShiledEffect(double& damage);

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    double RollPool() const;
    double Absorption(double damage) const;
    double OnBeforeApplyDamage(Life& life, double damage, const SkillUseInfo& info);
};

}  // namespace lantern
