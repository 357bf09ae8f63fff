#pragma once

#include "engine/audio/audio_clip.h"
#include "game/combat/creators/game_object_creator.h"

namespace lantern {

class Mover;

/// One phase of a projectile's flight. Its move creators fire along the way, at each target once, and
/// its arrive creators when it gets there.
class ProjectileMove : public Component {
public:
    MEMBER_ENUM(Type, ToTarget, ToPosition, ToDirection, ToDirectionFromCreator, ToCreator, Wait);

    Type type = Type::ToTarget;
    /// Times the mover's own speed.
    float speedRate = 1;
    /// Added to the speed at every step.
    float accel = 0;
    /// After this long it arrives wherever it is.
    float moveTime = kInfinity;
    /// Whether it arrives on reaching the ground.
    bool isArriveGround = false;
    /// The period after which the same targets can be hit again.
    float targetResetPeriod = kInfinity;
    /// Only `ToTarget` and `ToCreator` can home.
    bool isHoming = true;
    /// The range of the random offset from the target.
    Vec3 targetPositionOffsetMin;
    Vec3 targetPositionOffsetMax;
    bool useSignY = true;
    GameObjectCreators moveCreators;
    GameObjectCreators arriveCreators;
    std::vector<Ref<Effect>> arriveEffectPrefs;
    AudioClip startSound;
    FIELDS(ProjectileMove, Component, type, speedRate, accel, moveTime, isArriveGround, targetResetPeriod, isHoming,
           targetPositionOffsetMin, targetPositionOffsetMax, useSignY, moveCreators, arriveCreators, arriveEffectPrefs,
           startSound)

    /// Raised once for each `Init`, on arrival.
    Event<> eventEndMove;

    /// Aims the phase and switches it on, unless it arrives there and then.
    void Init(const Ref<GameObject>& launcher, const Ref<GameObject>& aim);
    void Stop();

    void Validate() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool FliesStraightOn() const { return type == Type::ToDirection || type == Type::ToDirectionFromCreator; }
    void DrawOffset();
    void UpdateTargetPosition();
    void Create(const GameObjectCreators& creators);
    void OnArrive();

    Ref<GameObject> creator;
    Ref<GameObject> target;
    Ref<Mover> mover;
    Vec3 targetPositionOffSet;
    Vec3 targetPosition;
    Vec3 targetDirection;
    ObjectList applyedTargets;
    float remainTargetResetTime = 0;
    float remainMoveTime = 0;
    bool underWay_ = false;
};

}  // namespace lantern
