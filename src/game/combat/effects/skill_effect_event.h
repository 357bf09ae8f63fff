#pragma once

#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

/// Base of the timed effects that answer something that happens, a limited number of times and no more
/// often than their inner cool time allows.
class SkillEffectEvent : public SkillEffectDuration {
public:
    /// For `CreateByEvent`, 0 is no limit.
    int count = 0;
    float innerCoolTime = 0;
    /// Conditions on the firing's creator.
    std::vector<RequireChecker> requireCheckers;
    GameObjectCreators gameObjectCreators;
    FIELDS(SkillEffectEvent, SkillEffectDuration, count, innerCoolTime, requireCheckers, gameObjectCreators)

    bool FixedStepBySystem() override;
    bool IsReady() const { return remainInnerCoolTime == 0 && (count == 0 || remainCount > 0); }

protected:
    bool StartDuration() override;

    /// Fires the creators, if it is ready, with a copy of the context that is not passive.
    void CreateByEvent(Firing firing);

    /// For shields and reflections: starts the cool time, counts the hit, and takes at most `wanted` from
    /// `pool`, which may be infinite.
    double Spend(double wanted, double& pool);
    /// A `count` of 0 is spent by one hit, and a negative one never.
    bool IsSpent(double pool) const { return remainCount == 0 || pool <= 0; }

    float remainInnerCoolTime = 0;
    int remainCount = 0;

private:
    bool firing_ = false;
};

}  // namespace lantern
