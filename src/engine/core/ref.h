#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/type_key.h"

namespace lantern {

class Tracked;

namespace detail {

/// Outlives its target for as long as any reference holds it, so an identity is never reused.
struct Anchor {
    Tracked* target;
    int holders;
};

}  // namespace detail

/// The untyped part of `Ref`. Main thread only.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target);
    RefBase(const RefBase& other) : anchor_(other.anchor_) {
        if (anchor_) ++anchor_->holders;
    }
    RefBase(RefBase&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~RefBase() {
        if (anchor_ && --anchor_->holders == 0) Release(anchor_);
    }

    Tracked* Target() const { return anchor_ ? anchor_->target : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

    /// Whether this once referred to something that is gone now, as opposed to never being set.
    bool Expired() const { return anchor_ && !anchor_->target; }

    /// Stays the same after the target is destroyed, so references make sound map keys.
    const void* Identity() const { return anchor_; }

    bool operator==(const RefBase& other) const { return anchor_ == other.anchor_; }
    bool operator==(const Tracked* target) const { return Target() == target; }

private:
    friend class Tracked;
    static void Release(detail::Anchor* anchor);

    detail::Anchor* anchor_ = nullptr;
};

/// Base of whatever a `Ref` can point at or an event can forget: scene objects, components, and plain
/// classes that subscribe to events. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// From now on every reference reads as none.
    void Expire() { self_.anchor_->target = nullptr; }

private:
    friend class RefBase;
    RefBase self_;
};

inline RefBase::RefBase(const Tracked* target) {
    if (target) *this = target->self_;
}

/// A reference that owns nothing, reads as none once its target is destroyed, and throws when it is
/// followed then. `T` need only be declared until the reference is followed or converted.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// For callers that have checked the target's type themselves.
    static Ref Unchecked(const RefBase& other) {
        Ref ref;
        static_cast<RefBase&>(ref) = other;
        return ref;
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowMissing(KeyOf<T>());
        return target;
    }

    /// None unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }
};

}  // namespace lantern

template <class T>
struct std::hash<lantern::Ref<T>> {
    std::size_t operator()(const lantern::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
