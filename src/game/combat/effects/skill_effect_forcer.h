#pragma once

#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/fighter/forcer.h"

namespace lantern {

/// Pulls its target to the creator, knocks it away from the sender, or stuns it.
class SkillEffectForcer : public SkillEffectDuration {
public:
    Forcer::Type forcerType = Forcer::Type::Fear;
    /// The speed of a pull or a knock-back.
    float value = 0;
    FIELDS(SkillEffectForcer, SkillEffectDuration, forcerType, value)

protected:
    bool StartDuration() override;
    void Undo() override;
};

}  // namespace lantern
