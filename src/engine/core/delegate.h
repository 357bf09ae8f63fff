#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace lantern {

/// Who a delegate calls: its owner and, when it was made from one, the method.
class DelegateKey {
public:
    DelegateKey() = default;

    template <class Callable>
    DelegateKey(const Tracked* owner, const Callable& callable) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof callable <= sizeof method_);
            std::memcpy(method_.data(), &callable, sizeof callable);
        }
    }

    bool Expired() const { return owner_.Expired(); }
    bool IsOwnedBy(const Tracked* owner) const { return owner_ == RefBase(owner); }
    bool operator==(const DelegateKey&) const = default;

private:
    RefBase owner_;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
};

template <class Signature>
class Delegate;

/// A callable bound to the life of an owner. Two made from the same object and method are equal.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    /// A function that nothing owns, and that therefore never expires.
    explicit Delegate(std::function<Result(Args...)> function) : function_(std::move(function)) {}

    /// `callable` is a method of `owner`, or any function that must not run once `owner` is gone.
    /// It may take all the arguments or none.
    template <std::derived_from<Tracked> Owner, class Callable>
    Delegate(Owner* owner, Callable callable) : key_(owner, callable) {
        function_ = [owner, callable = std::move(callable)]([[maybe_unused]] Args... args) mutable -> Result {
            if constexpr (!std::is_member_function_pointer_v<Callable>) {
                (void)owner;
                if constexpr (std::is_invocable_v<Callable&, Args...>) {
                    return static_cast<Result>(callable(std::forward<Args>(args)...));
                } else {
                    return static_cast<Result>(callable());
                }
            } else if constexpr (std::is_invocable_v<Callable, Owner*, Args...>) {
                return static_cast<Result>((owner->*callable)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((owner->*callable)());
            }
        };
    }

    /// Whether there is something to call.
    explicit operator bool() const { return function_ && !key_.Expired(); }

    /// Does nothing, and gives a default result, when there is nothing to call.
    Result operator()(Args... args) const { return *this ? function_(std::forward<Args>(args)...) : Result(); }

    const DelegateKey& Key() const { return key_; }
    bool operator==(const Delegate& other) const { return key_ == other.key_; }

private:
    DelegateKey key_;
    std::function<Result(Args...)> function_;
};

}  // namespace lantern
