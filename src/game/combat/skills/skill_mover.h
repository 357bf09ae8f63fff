#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

class AudioSource;
class Mover;

/// Moves the caster while the skill on its object runs. The skill switches it on and off.
class SkillMover : public Component {
public:
    MEMBER_ENUM(Type, ToFront, ToBack, ToTarget, ToTargetPosition, ToTargetDirection);
    /// A `ToTarget` move aims this far in front of its target.
    static constexpr float defaultToTargetDist = 0.6F;

    std::vector<Ref<AudioSource>> audioStarts;
    Type type = Type::ToFront;
    /// The factor on the character's speed.
    float speedMod = 1;
    /// From the skill's start to the move's.
    float startTime = 0;
    /// The longest that the move lasts.
    float endTime = kInfinity;
    FIELDS(SkillMover, Component, audioStarts, type, speedMod, startTime, endTime)

    /// A `ToTarget` move has arrived; the use has just been closed.
    Event<SkillMover&> eventTargetArrive;

    void Init(const Ref<GameObject>& mainTarget);
    void Validate() const override;

protected:
    void Awake() override;
    void OnDisable() override { EndMove(); }
    void FixedUpdate() override;

private:
    Vec3 Destination() const;
    void StartMove();
    void Moving();
    void EndMove();

    Ref<Mover> mover;
    Ref<GameObject> target;
    float remainStartTime = 0;
    float remainEndTime = 0;
    bool isMoving = false;
};

}  // namespace lantern
