/*
 * Turns a component's own switch and its object's state into callbacks. Settle compares what
 * should run with what does and delivers the difference; SetEnabled only flips the flag and hands
 * over to it. Call logs an exception, so Settle can carry on.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace lantern {

void Component::SetEnabled(bool enabled) {
    // During Awake the state is still Waking, so a change made there only sets the flag, which
    // Settle reads right afterwards.
    if (std::exchange(enabled_, enabled) != enabled && wakefulness_ == Wakefulness::Awake) Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->ActiveInHierarchy() || dying_) return {};
    return Scene::Current().routines_->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scene::Current().routines_->StopAllOf(*this);
}

void Component::Idle(Step step) {
    class_->idleSteps_ |= 1U << step;
    Scene::Current().Unlist(*this, step);
}

void Component::Settle() {
    if (wakefulness_ == Wakefulness::Asleep && owner_->ActiveInHierarchy() && !dying_) {
        wakefulness_ = Wakefulness::Waking;
        Call(&Component::Awake);
        wakefulness_ = Wakefulness::Awake;
    }
    // Asked again, since Awake may have hidden the object.
    const bool present = owner_->ActiveInHierarchy() && !dying_;
    if (!present && hasRoutines_) StopAllRoutines();

    const bool shouldRun = present && enabled_ && wakefulness_ == Wakefulness::Awake;
    // Stored before the callbacks, so a Settle nested in OnEnable does not deliver it twice.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    Scene& scene = Scene::Current();
    if (shouldRun) {
        if (started_) {
            scene.List(*this);
        } else {
            scene.starting_.emplace_back(this);
        }
        Call(&Component::OnEnable);
    } else {
        for (const Step step : {kFixedStep, kFrameStep, kLateStep}) scene.Unlist(*this, step);
        Call(&Component::OnDisable);
    }
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        ReportContained(fmt::format("{} on {}", class_->Name(), owner_->Path()), error);
    }
}

}  // namespace lantern
