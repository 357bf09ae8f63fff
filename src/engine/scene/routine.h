#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace lantern {

struct RoutineTask;

/// A coroutine that a component runs with `StartRoutine`. It may `co_await` a `Wait` or another routine.
/// Take parameters by value and write it as a method: a lambda's captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
        };

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for. Frame waits end after the frame callbacks and before the late ones.
struct Wait {
    enum class For { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    For what = For::Frame;
    double seconds = 0;

    static Wait NextFrame() { return {For::Frame}; }
    /// Game time: it follows the time scale.
    static Wait Seconds(double seconds) { return {For::Seconds, seconds}; }
    static Wait RealSeconds(double seconds) { return {For::RealSeconds, seconds}; }
    static Wait FixedStep() { return {For::FixedStep}; }
    static Wait EndOfFrame() { return {For::EndOfFrame}; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

/// Names a started routine. It converts to false when empty and once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    explicit operator bool() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace lantern
