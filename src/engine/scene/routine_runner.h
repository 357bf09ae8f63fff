#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace lantern {

class Component;

/// One started routine, with the routines that it awaits.
struct RoutineTask {
    Routine routine;
    Component* owner = nullptr;
    /// The innermost routine, which is the one to resume.
    std::coroutine_handle<> waiting;
    Wait::For what = Wait::For::Frame;
    double dueTime = 0;
    long waitFrame = 0;
    bool ended = false;
};

/// Keeps a scene's routines and resumes them in the order in which they were started.
class RoutineRunner {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(Component& owner);
    void ResumeDue(Phase phase);
    /// Frees the routines that ended. None may be running.
    void Sweep();
    std::size_t Count() const { return tasks_.size(); }

private:
    static bool IsDue(const RoutineTask& task, Phase phase);
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace lantern
