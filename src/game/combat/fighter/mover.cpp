/*
 * Advances its object once per fixed step, either along a force or towards the target, and raises
 * eventMove for each step. Arrival disables the component, which ends the stepping until it is
 * enabled again. Where there is a Life, its death also stops the walk.
 */
#include "game/combat/fighter/mover.h"

#include "engine/core/raised_flag.h"
#include "engine/scene/game_time.h"
#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(Mover);

void Mover::Awake() {
    oriSpeed = currentSpeed;
    targetPosition = Owner().Position();
    if (const auto life = GetComponent<Life>()) {
        life->eventDie.Add(this, &Mover::OnDie);
        life->eventResurrect.Add(this, &Mover::OnResurrect);
    }
}

void Mover::SetDestination(Vec3 pos) {
    targetPosition = pos;
    // A listener that redirects from inside a step would otherwise step again without end.
    if (currentSpeed == kInstant && !stepping_) Step();
}

void Mover::WalkTo(Vec3 pos) {
    SetDestination(pos);
    SetEnabled(true);
}

void Mover::SetForceWithRotation(Vec3 newForce, Quat rotation) {
    force = newForce;
    Owner().SetRotation(rotation);
}

void Mover::Step() {
    const RaisedFlag stepping(stepping_);
    GameObject& object = Owner();
    const Vec3 position = object.Position();
    // A force neither turns the object nor tests for arrival, so the destination is kept for when
    // the force is back to zero.
    if (force != Vec3(0)) {
        object.SetPosition(position + force * Time::kFixedStep);
        return eventMove.Raise(*this);
    }

    const Vec3 way = targetPosition - position;
    const float stride = currentSpeed * Time::kFixedStep;
    object.LookAt(targetPosition);
    // A rest no longer than one stride is covered by a jump to the target, so it is not overshot.
    // At kInstant the squared stride overflows to infinity, and the first step arrives.
    if (SqrLength(way) > stride * stride) {
        object.SetPosition(position + Normalized(way) * stride);
        return eventMove.Raise(*this);
    }
    object.SetPosition(targetPosition);
    // Disabling comes before the events, so a listener that calls WalkTo on arrival leaves the
    // mover enabled.
    SetEnabled(false);
    eventMove.Raise(*this);
    eventArrive.Raise(*this);
}

void Mover::OnDie() {
    targetPosition = Owner().Position();
    SetEnabled(false);
}

}  // namespace lantern
