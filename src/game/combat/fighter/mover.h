#pragma once

#include "engine/core/event.h"
#include "game/combat/fighter/action_behaviour.h"

namespace lantern {

/// Moves a character or a projectile straight to a destination, in fixed steps, facing its way. It moves
/// only while enabled: callers set a destination and enable it, and it disables itself on arrival.
class Mover : public ActionBehaviour {
public:
    /// The speed that arrives at once.
    static constexpr float kInstant = std::numeric_limits<float>::max();

    float currentSpeed = 0;
    FIELDS(Mover, ActionBehaviour, currentSpeed)

    Vec3 targetPosition;
    /// A push. While it is not zero it replaces the walk.
    Vec3 force;
    /// The template's speed.
    float oriSpeed = 0;

    /// When it is enabled and when it is disabled.
    Event<Mover&> eventStart;
    Event<Mover&> eventEnd;
    Event<Mover&> eventMove;
    /// After `eventEnd` and `eventMove`.
    Event<Mover&> eventArrive;

    void SetDestination(Vec3 pos);
    /// Sets the destination and starts off.
    void WalkTo(Vec3 pos);
    void SetSpeed(float value) { currentSpeed = value; }
    void MultiplySpeed(float value) { currentSpeed *= value; }
    void AddSpeed(float value) { currentSpeed += value; }
    void SetForceWithRotation(Vec3 newForce, Quat rotation);

protected:
    void Awake() override;
    void OnEnable() override { eventStart.Raise(*this); }
    void OnDisable() override { eventEnd.Raise(*this); }
    void FixedUpdate() override { Step(); }

private:
    void Step();
    void OnDie();
    void OnResurrect() { targetPosition = Owner().Position(); }

    bool stepping_ = false;
};

}  // namespace lantern
