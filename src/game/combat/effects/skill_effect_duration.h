#pragma once

#include "game/combat/effects/skill_effect.h"

namespace lantern {

/// A visual that hangs under the target while a timed effect runs.
struct DurationEffetCreator {
    Ref<GameObject> duraitonEffectPref;
    Vec3 effectOffSet;
    RECORD(DurationEffetCreator, duraitonEffectPref, effectOffSet)
};

/// Base of the effects that last. One starts at its first step and counts down from the next. However it
/// ends, `Undo` takes back what `StartDuration` did, exactly once.
class SkillEffectDuration : public SkillEffect {
public:
    float durationTime = 0;
    std::vector<DurationEffetCreator> durationEffectCreators;
    FIELDS(SkillEffectDuration, SkillEffect, durationTime, durationEffectCreators)

    /// Its stack count.
    int duplicateCount = 1;
    bool isStarted = false;
    bool isFinished = false;
    /// A passive effect outlasts its target's death.
    bool isPassive = false;

    void Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget, const Ref<GameObject>& bySender,
              const Shared<SkillUseInfo>& createInfo) override;
    bool FixedStepBySystem() override;

    /// Stops it early, started or not. It is disposed of at its next step.
    void End();
    void SetRemainTime(float seconds) { remainTime = seconds; }

protected:
    /// False when it does not start, as on a dead target. An override calls this first.
    virtual bool StartDuration();
    /// Starts the clock without looking at the target.
    void StartDurationProtected();
    virtual void Undo() {}

private:
    void EndDuration();
    void CreateStartEffects();

    std::vector<Ref<GameObject>> createdEffects;
    float remainTime = 0;
};

}  // namespace lantern
