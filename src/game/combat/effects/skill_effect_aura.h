#pragma once

#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

/// Fires its creators around its creator at every check, first ending what the last check made, so that
/// their effects follow whoever is in range. The last ones run out by themselves.
class SkillEffectAura : public SkillEffectDuration {
public:
    float auraCheckTime = 0.5F;
    GameObjectCreators auraEffects;
    FIELDS(SkillEffectAura, SkillEffectDuration, auraCheckTime, auraEffects)

protected:
    void Awake() override { remainAuraCheckTime = auraCheckTime; }
    /// Its own step, so an aura rests while its target is off the field.
    void FixedUpdate() override;

private:
    float remainAuraCheckTime = 0;
};

}  // namespace lantern
