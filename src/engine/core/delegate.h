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
    template <class Signature>
    friend class Delegate;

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
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            // The key holds the owner and the method already, so calling it needs nothing of its own.
            method_ = &CallMethod<Owner, Callable>;
        } else {
            function_ = [callable = std::move(callable)]([[maybe_unused]] Args... args) mutable -> Result {
                if constexpr (std::is_invocable_v<Callable&, Args...>) {
                    return static_cast<Result>(callable(std::forward<Args>(args)...));
                } else {
                    return static_cast<Result>(callable());
                }
            };
        }
    }

    /// Whether there is something to call.
    explicit operator bool() const { return (method_ || function_) && !key_.Expired(); }

    /// Does nothing, and gives a default result, when there is nothing to call.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        return method_ ? method_(key_, std::forward<Args>(args)...) : function_(std::forward<Args>(args)...);
    }

    const DelegateKey& Key() const { return key_; }
    bool operator==(const Delegate& other) const { return key_ == other.key_; }

private:
    template <class Owner, class Method>
    static Result CallMethod(const DelegateKey& key, Args... args) {
        Method method;
        std::memcpy(&method, key.method_.data(), sizeof method);
        auto* owner = static_cast<Owner*>(key.owner_.Target());
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>((owner->*method)());
        }
    }

    DelegateKey key_;
    /// For a method; `function_` for anything else.
    Result (*method_)(const DelegateKey&, Args...) = nullptr;
    std::function<Result(Args...)> function_;
};

}  // namespace lantern
