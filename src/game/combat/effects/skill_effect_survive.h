#pragma once

#include "game/combat/effects/skill_effect_event.h"

namespace lantern {

/// Turns a killing blow into a heal, and fires its creators at whoever delivered the effect.
class SkillEffectSurvive : public SkillEffectEvent {
public:
    MEMBER_ENUM(SubType, Value, Rate);

    SubType subType = SubType::Value;
    /// The heal: an amount, or a share of the maximum life.
    double surviveLife = 1;
    FIELDS(SkillEffectSurvive, SkillEffectEvent, subType, surviveLife)

    /// Returns the heal that it gave.
    double ApplySurviveEffect(Life& life);

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    double OnAfterApplyDamage(Life& life) { return ApplySurviveEffect(life); }
};

}  // namespace lantern
