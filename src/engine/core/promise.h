#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/error.h"

namespace lantern {

/// A value that comes later. Copies share one state. Handlers run at once when it settles, or at once
/// when attached afterwards. `Then` gives the promise of its handler's outcome, so in
/// `promise.Then(a).Catch(b)` the handler `b` sees both a rejection and an exception from `a`.
template <class T = std::monostate>
class Promise {
public:
    bool IsPending() const { return !state_->value && !state_->error; }

    void Resolve(T value = {}) const {
        RequirePending();
        state_->value = std::move(value);
        RunWaiting();
    }

    void Reject(const std::exception& error) const {
        RequirePending();
        state_->error.emplace(std::string(error.what()));
        RunWaiting();
    }

    Promise<> Then(std::function<void(const T&)> handler) const {
        Promise<> next;
        WhenSettled([next, handler = std::move(handler)](const State& state) {
            if (state.error) return next.Reject(*state.error);
            try {
                handler(*state.value);
            } catch (const std::exception& error) {
                ReportContained("promise handler", error);
                return next.Reject(error);
            }
            next.Resolve();
        });
        return next;
    }

    /// As `Then`, but the handler is skipped once `owner` is destroyed.
    template <std::derived_from<Tracked> Owner, class Callable>
    Promise<> Then(Owner* owner, Callable callable) const {
        return Then(Delegate<void(const T&)>(owner, std::move(callable)));
    }

    void Catch(std::function<void(const std::exception&)> handler) const {
        WhenSettled([handler = std::move(handler)](const State& state) {
            if (state.error) Contain("promise error handler", [&] { handler(*state.error); });
        });
    }

    template <std::derived_from<Tracked> Owner, class Callable>
    void Catch(Owner* owner, Callable callable) const {
        Catch(Delegate<void(const std::exception&)>(owner, std::move(callable)));
    }

private:
    struct State {
        std::optional<T> value;
        std::optional<Error> error;
        std::vector<std::function<void(const State&)>> waiting;
    };

    void RequirePending() const {
        if (!IsPending()) throw Error("a promise settles only once");
    }

    void WhenSettled(std::function<void(const State&)> handler) const {
        state_->waiting.push_back(std::move(handler));
        if (!IsPending()) RunWaiting();
    }

    void RunWaiting() const {
        // A handler may drop the last copy of this promise.
        const auto state = state_;
        for (const auto& handler : std::exchange(state->waiting, {})) handler(*state);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace lantern
