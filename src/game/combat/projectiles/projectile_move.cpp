/*
 * Steers the object's mover towards a target, a point or a direction, or waits, and fires creators
 * on the way and on arrival. Arrival can come from the mover, the timer or the ground check, and
 * all three meet in `OnArrive`. A phase listens to the mover only while it is enabled, so several
 * phases on one object can take turns with it.
 */
#include "game/combat/projectiles/projectile_move.h"

#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/step_helpers.h"
#include "game/combat/view/effect.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(ProjectileMove);

namespace {

float RandomSign() {
    return RandomMT::Range(-1.0F, 1.0F) < 0 ? -1 : 1;
}

}  // namespace

void ProjectileMove::Validate() const {
    // A straight phase aims one unit ahead, which a faster one would reach within a step.
    constexpr float kFastest = 1 / Time::kFixedStep;
    if (Enabled()) throw Error("a phase starts switched off");
    const bool ends = std::isfinite(moveTime) || isArriveGround || std::isfinite(GetComponent<Projectile>()->lifeTime);
    if ((FliesStraightOn() || type == Type::Wait) && !ends) throw Error("this phase would never end");
    if (FliesStraightOn() && speedRate * GetComponent<Mover>()->currentSpeed >= kFastest)
        throw Error("this phase is too fast");
}

void ProjectileMove::Awake() {
    if (type != Type::ToTarget && type != Type::ToCreator) isHoming = false;
    mover = GetComponent<Mover>();
}

void ProjectileMove::Init(const Ref<GameObject>& launcher, const Ref<GameObject>& aim) {
    creator = launcher;
    target = type == Type::ToCreator ? launcher : aim;
    const Vec3 here = Owner().Position();
    targetPosition = target ? target->Position() : here;
    Vec3 from = here;
    // Only x and z come from the creator. With the creator at (0, 0, 0), the projectile at (1, 1,
    // 0) and the aim at (4, 0, 0), the direction is that of (4, -1, 0).
    if (type == Type::ToDirectionFromCreator && creator) from = {creator->Position().x, here.y, creator->Position().z};
    targetDirection = Normalized(targetPosition - from);
    remainMoveTime = moveTime;

    underWay_ = true;
    UpdateTargetPosition();
    // A phase that begins on the ground has arrived by now, and its end event may have started the
    // next one. Going on would switch the finished phase on again.
    if (!underWay_) return;
    mover->SetEnabled(true);
    SetEnabled(true);
}

void ProjectileMove::Stop() {
    underWay_ = false;
    SetEnabled(false);
    applyedTargets.clear();
}

void ProjectileMove::DrawOffset() {
    for (int axis = 0; axis < 3; ++axis) {
        targetPositionOffSet[axis] = RandomMT::Range(targetPositionOffsetMin[axis], targetPositionOffsetMax[axis]);
        // A range of 1 to 2 thus gives 1 to 2 or -2 to -1 on x and z, while a homing phase keeps
        // the sign as drawn.
        if (!isHoming && axis != 1) targetPositionOffSet[axis] *= RandomSign();
    }
    if (useSignY) targetPositionOffSet.y *= RandomSign();
}

void ProjectileMove::OnEnable() {
    remainTargetResetTime = targetResetPeriod;
    DrawOffset();
    // The other phases keep the destination that `Init` gave them and fire their move creators
    // only there.
    if (isHoming || FliesStraightOn() || type == Type::Wait)
        mover->eventMove.Add(this, &ProjectileMove::UpdateTargetPosition);
    if (type != Type::Wait) {
        // The phase before may have ended in the very step in which the mover now reports its arrival.
        mover->eventArrive.Add(this, [this] {
            if (!mover->Enabled()) OnArrive();
        });
    }
    mover->SetSpeed(speedRate * mover->oriSpeed);
    const auto speaker = creator ? creator->GetComponent<AudioSource>() : nullptr;
    if (startSound && speaker) speaker->PlayOneShot(startSound);
}

void ProjectileMove::OnDisable() {
    mover->eventMove.RemoveAll(this);
    mover->eventArrive.RemoveAll(this);
    mover->SetSpeed(mover->oriSpeed);
}

void ProjectileMove::FixedUpdate() {
    mover->AddSpeed(accel);
    if (CountDown(remainMoveTime)) return OnArrive();
    // An endless wait fires nothing here, because its remaining time is not finite.
    if (type == Type::Wait && remainMoveTime > 0 && std::isfinite(remainMoveTime)) Create(moveCreators);
    if (PeriodElapsed(remainTargetResetTime, targetResetPeriod)) applyedTargets.clear();
}

void ProjectileMove::UpdateTargetPosition() {
    if (!underWay_) return;
    const Vec3 here = Owner().Position();
    if (isArriveGround && here.y <= 0) {
        Owner().SetPosition({here.x, 0, here.z});
        return OnArrive();
    }
    if (type == Type::ToTarget || type == Type::ToCreator) {
        // Without its target it flies on to where that was last.
        if (!target) return;
        mover->SetDestination(target->Position() + targetPositionOffSet);
    } else if (type != Type::Wait) {
        mover->SetDestination(FliesStraightOn() ? here + targetDirection : targetPosition);
    }
    Create(moveCreators);
}

void ProjectileMove::Create(const GameObjectCreators& creators) {
    if (creators.creators.empty()) return;
    // Move and arrive creators are handed the same list. Only a homing phase without move creators
    // passes none.
    const bool remembersTargets = !isHoming || !moveCreators.creators.empty();
    creators.Create({creator, isHoming ? target : nullptr, &Owner(), Owner().Position(),
                     GetComponent<Projectile>()->createInfo, remembersTargets ? &applyedTargets : nullptr});
}

void ProjectileMove::OnArrive() {
    // Whichever report comes first clears the flag, so a later one in the same flight does
    // nothing.
    if (!std::exchange(underWay_, false)) return;
    Create(arriveCreators);
    for (const auto& effect : arriveEffectPrefs)
        Effect::Spawn(effect, Owner().Position() + Vec3(0, 0.5F, -0.25F), effect->Owner().Rotation());
    eventEndMove.Raise();
}

}  // namespace lantern
