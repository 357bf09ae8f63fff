#pragma once

#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/fighter/forcer.h"

namespace lantern {

/// Makes its target immune to pulls, knock-backs or stuns.
class SkillEffectImmune : public SkillEffectDuration {
public:
    Forcer::Type forcerType = Forcer::Type::Fear;
    FIELDS(SkillEffectImmune, SkillEffectDuration, forcerType)

protected:
    bool StartDuration() override;
    void Undo() override;
};

}  // namespace lantern
