#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace lantern {
namespace detail {

/// The listeners of one event, without their signature. The list is replaced rather than changed while
/// a raise holds it, so raising allocates nothing and walks a snapshot.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners belong to one event: a copy starts without any and an assignment keeps its own.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// Removes the newest subscription of `owner`'s `method`, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { RemoveLast(DelegateKey(owner, method)); }

    /// Removes everything that `owner` subscribed.
    void RemoveAll(const Tracked* owner);
    void Clear() { listeners_.reset(); }

    /// Listeners whose owner still lives.
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }

    /// The subscriptions stored by all events of this thread, for finding leaks.
    static std::size_t TotalStored();

protected:
    struct Listener {
        explicit Listener(DelegateKey listenerKey);
        virtual ~Listener();
        DelegateKey key;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    /// Made with its share count in one block, as a round's copies add hundreds at a time.
    void Append(std::shared_ptr<const Listener> listener);
    std::shared_ptr<const Listeners> Snapshot() const { return listeners_; }

private:
    void RemoveLast(const DelegateKey& key);
    Listeners& Writable();

    std::shared_ptr<Listeners> listeners_;
};

template <class Result, class... Args>
class Multicast : public ListenerList {
public:
    using Handler = Delegate<Result(Args...)>;

    /// Subscribes a method of `owner`, or a function on its behalf, until removed or `owner` is destroyed.
    template <std::derived_from<Tracked> Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        Add(Handler(owner, std::move(callable)));
    }

    /// Subscribes a function for the life of the event.
    void Add(std::function<Result(Args...)> function) { Add(Handler(std::move(function))); }
    void Add(std::same_as<Handler> auto handler) { Append(std::make_shared<const Typed>(std::move(handler))); }

protected:
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (!listener->key.Expired()) visit(static_cast<const Typed&>(*listener).handler);
        }
    }

private:
    struct Typed : Listener {
        explicit Typed(Handler typed) : Listener(typed.Key()), handler(std::move(typed)) {}
        Handler handler;
    };
};

}  // namespace detail

/// A synchronous, re-entrant notification. Listeners run in subscription order over a snapshot; the same
/// one may be added twice; a destroyed one is forgotten. A listener's exception ends the raise and
/// reaches whoever raised it.
template <class... Args>
class Event : public detail::Multicast<void, Args...> {
public:
    void Raise(Args... args) const {
        this->ForEach([&](const auto& handler) { handler(args...); });
    }
};

template <class Signature>
class Hook;

/// An event whose listeners answer. All get the same arguments and the last answer counts.
template <class Result, class... Args>
class Hook<Result(Args...)> : public detail::Multicast<Result, Args...> {
public:
    /// Gives `unanswered` when nobody listens.
    Result Ask(Result unanswered, Args... args) const {
        this->ForEach([&](const auto& handler) { unanswered = handler(args...); });
        return unanswered;
    }
};

}  // namespace lantern
