/*
 * Runs a timed effect through its states: the first step starts it, later steps count down, and
 * `EndDuration` undoes it and removes its visuals. `isStarted` and `isFinished` guard that path,
 * whether the time runs out or `End` is called.
 */
#include "game/combat/effects/skill_effect_duration.h"

#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectDuration);

void SkillEffectDuration::Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget,
                               const Ref<GameObject>& bySender, const Shared<SkillUseInfo>& createInfo) {
    SkillEffect::Init(byCreator, onTarget, bySender, createInfo);
    duplicateCount = createInfo->duplicateCount;
    isPassive = createInfo->isPassive;
}

bool SkillEffectDuration::FixedStepBySystem() {
    if (isFinished) return false;
    if (isStarted) {
        // The starting step takes nothing off, so a duration of 0 still lasts until the second
        // step.
        if ((remainTime -= Time::kFixedStep) <= 0) EndDuration();
    } else if (StartDuration()) {
        // Starting may already have ended the effect. Visuals made after that would stay, since
        // `EndDuration` does its cleanup only once.
        if (!isFinished) CreateStartEffects();
    } else {
        isFinished = true;
    }
    return !isFinished;
}

bool SkillEffectDuration::StartDuration() {
    if (!target || TargetLife().IsDead()) return false;
    StartDurationProtected();
    return true;
}

void SkillEffectDuration::StartDurationProtected() {
    remainTime = durationTime;
    isStarted = true;
}

void SkillEffectDuration::End() {
    EndDuration();
    // `EndDuration` returns early for an effect that has not started, so the flag is set here to
    // keep it from ever starting.
    isFinished = true;
}

void SkillEffectDuration::EndDuration() {
    // Marked first, because undoing can set off something that ends this effect again.
    if (!isStarted || std::exchange(isFinished, true)) return;
    Undo();
    for (const auto& visual : std::exchange(createdEffects, {})) Destroy(visual);
}

void SkillEffectDuration::CreateStartEffects() {
    for (const auto& [source, offset] : durationEffectCreators) {
        createdEffects.push_back(Instantiate(source, {.parent = target}));
        createdEffects.back()->SetLocalPosition(offset);
    }
}

}  // namespace lantern
