/*
 * Holds started routines as shared tasks and resumes those whose wait is over in a given phase.
 * Start runs a routine up to its first wait at once; the Wait writes its terms into the task, and
 * IsDue reads them later. Ending a task sets a flag, and Sweep frees it afterwards.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/error.h"
#include "engine/scene/component.h"
#include "engine/scene/game_time.h"

namespace lantern {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    // Taken before the move below, which leaves the routine's own handle empty.
    const Routine::Handle handle = routine.handle_;
    const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), &owner, handle});
    handle.promise().task = task.get();
    owner.hasRoutines_ = true;
    tasks_.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineRunner::StopAllOf(Component& owner) {
    if (!std::exchange(owner.hasRoutines_, false)) return;
    for (const auto& task : tasks_) {
        if (task->owner == &owner) task->ended = true;
    }
}

void RoutineRunner::ResumeDue(Phase phase) {
    // A routine that is started meanwhile has had its turn.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        // This refers to the shared task, not to the vector's slot, so it holds even if the
        // resumed routine starts another and the vector grows.
        RoutineTask& task = *tasks_[index];
        if (!task.ended && IsDue(task, phase)) Resume(task);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

bool RoutineRunner::IsDue(const RoutineTask& task, Phase phase) {
    if (task.what == Wait::For::FixedStep) return phase == Phase::FixedStep;
    if (task.what == Wait::For::EndOfFrame) return phase == Phase::EndOfFrame;
    // A wait begun in this frame lasts at least until the next, even one of zero seconds.
    if (phase != Phase::Frame || task.waitFrame == Time::FrameCount()) return false;
    // Frame times are floats, so their sum may fall a hair short of a round wait.
    constexpr double kSlack = 1e-5;
    const double now = task.what == Wait::For::Seconds ? Time::Now() : Time::UnscaledNow();
    return now + kSlack >= task.dueTime;
}

void RoutineRunner::Resume(RoutineTask& task) {
    task.waiting.resume();
    // An inner routine that finishes goes straight back to its caller within the same resume, so
    // the outermost handle decides whether the task is done.
    if (!task.routine.handle_.done()) return;
    task.ended = true;
    try {
        task.routine.await_resume();
    } catch (const std::exception& error) {
        ReportContained(fmt::format("a routine of {}", task.owner->Class().Name()), error);
    }
}

}  // namespace lantern
