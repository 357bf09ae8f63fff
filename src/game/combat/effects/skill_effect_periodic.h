#pragma once

#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

/// Fires its creators at its target every period: damage or healing over time.
class SkillEffectPeriodic : public SkillEffectDuration {
public:
    float periodicTime = 0;
    /// Whether it also fires the moment that it is made.
    bool startApply = false;
    GameObjectCreators periodicEffects;
    FIELDS(SkillEffectPeriodic, SkillEffectDuration, periodicTime, startApply, periodicEffects)

    void Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget, const Ref<GameObject>& bySender,
              const Shared<SkillUseInfo>& createInfo) override;
    bool FixedStepBySystem() override;
    void Create() const;

private:
    float remainPeriodicTime = 0;
};

}  // namespace lantern
