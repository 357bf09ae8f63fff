#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component_class.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace lantern {

/// A piece of behaviour or data on a scene object, which owns it.
///
/// Only the fields in its `FIELDS` list are read from templates and copied by cloning; the others start at
/// their defaults. A constructor sets defaults and nothing else. An exception from a callback is logged
/// and ends only that callback.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    FIELDS(Component, void)

    GameObject& Owner() const { return *owner_; }
    const ComponentClass& Class() const { return *class_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner_->GetComponent<T>();
    }

    /// Runs `routine` up to its first wait. It ends when the object is hidden or this component is
    /// destroyed; disabling the component does not end it. On a hidden object it never runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Throws when the fields that content gave it make no sense. The loader adds the file and line.
    virtual void Validate() const {}

protected:
    /// When it joins its object, hidden or a template though that may be, and before its fields are set.
    virtual void OnAttach() {}
    /// Once, when its object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first step, and after everything that became active with it has woken.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it woke, and not when the whole scene closes. Events forget it without being asked.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectBuilder;
    friend class RoutineRunner;

    enum Step { kFixedStep, kFrameStep, kLateStep, kStepCount };
    enum class Wakefulness : unsigned char { Asleep, Waking, Awake };
    static constexpr int kUnlisted = -1;

    // Override these for steps. The defaults take the whole class off that step's list.
    virtual void FixedUpdate() { Idle(kFixedStep); }
    virtual void Update() { Idle(kFrameStep); }
    virtual void LateUpdate() { Idle(kLateStep); }

    void Idle(Step step);
    /// Delivers whatever callbacks bring it in line with its object's state and its own switch.
    void Settle();
    void Call(void (Component::*callback)());

    GameObject* owner_ = nullptr;
    const ComponentClass* class_ = nullptr;
    std::array<int, kStepCount> stepSlots_{kUnlisted, kUnlisted, kUnlisted};
    Wakefulness wakefulness_ = Wakefulness::Asleep;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
};

}  // namespace lantern
