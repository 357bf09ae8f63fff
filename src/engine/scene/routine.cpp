/*
 * Passes a task down through nested routines, so that a Wait at any depth can record in it which
 * coroutine to resume and when.
 */
#include "engine/scene/routine.h"

#include "engine/scene/game_time.h"
#include "engine/scene/routine_runner.h"

namespace lantern {

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    // The inner routine was created suspended; returning its handle starts it at once.
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineTask& task = *waiting.promise().task;
    task.waiting = waiting;
    task.what = what;
    task.waitFrame = Time::FrameCount();
    task.dueTime = (what == For::Seconds ? Time::Now() : Time::UnscaledNow()) + seconds;
}

RoutineHandle::operator bool() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() {
    // This sets a mark; the runner passes the task over and frees it in Sweep.
    if (const auto task = task_.lock()) task->ended = true;
}

}  // namespace lantern
