/*
 * Moves the character during a skill, through the mover that it also walks with. `Init` starts the
 * move at once or leaves it to `FixedUpdate` after the delay, and `EndMove` undoes the speed
 * change when time runs out or a move to the target is over.
 */
#include "game/combat/skills/skill_mover.h"

#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill.h"
#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(SkillMover);

void SkillMover::Validate() const {
    if (speedMod <= 0) throw Error("speedMod must be above 0");
}

void SkillMover::Awake() {
    mover = Owner().Parent()->GetComponent<Mover>();
}

void SkillMover::Init(const Ref<GameObject>& mainTarget) {
    target = mainTarget;
    remainStartTime = startTime;
    remainEndTime = endTime;
    if (startTime == 0) StartMove();
}

void SkillMover::FixedUpdate() {
    if (remainStartTime > 0) {
        if (CountDownToZero(remainStartTime)) StartMove();
    } else if (remainEndTime > 0) {
        const bool timeIsUp = CountDownToZero(remainEndTime);
        Moving();
        // `Moving` may have ended the move already, in which case this does nothing.
        if (timeIsUp) EndMove();
    }
}

Vec3 SkillMover::Destination() const {
    // Far enough to serve as a direction, so that such a move normally ends by its timer.
    constexpr float kFar = 100;
    const GameObject& character = mover->Owner();
    const Vec3 here = character.Position();
    const Vec3 there = target ? target->Position() : here;
    switch (type) {
        case Type::ToFront: return here + character.Forward() * kFar;
        case Type::ToBack: return here - character.Forward() * kFar;
        // Stops short on the character's side: from x = 0 to a target at x = 10 with a distance of
        // 2, it goes to 8.
        case Type::ToTarget: return there + Normalized(here - there) * defaultToTargetDist;
        case Type::ToTargetPosition: return there;
        case Type::ToTargetDirection: return here + Normalized(there - here) * kFar;
    }
    return mover->targetPosition;
}

void SkillMover::StartMove() {
    isMoving = true;
    mover->WalkTo(Destination());
    mover->MultiplySpeed(speedMod);
    for (const auto& audio : audioStarts) audio->Play();
}

void SkillMover::Moving() {
    constexpr float kArrivedSquared = 0.3969F;
    // The mover turns the character the way it goes, so "back" taken afresh would flip at every step.
    if (type == Type::ToTargetPosition || type == Type::ToBack) return;
    if (type != Type::ToTarget) return mover->SetDestination(Destination());
    // The mover switches itself off at its point, though the target may have stepped on.
    if (target && SqrLength(target->Position() - mover->Owner().Position()) >= kArrivedSquared)
        return mover->WalkTo(Destination());

    // Read before `EndMove` clears the target. A lost target also ends the move and cancels the
    // skill, but raises no arrival.
    const bool arrived = static_cast<bool>(target);
    EndMove();
    GetComponent<Skill>()->CancelSkill(false);
    if (arrived) eventTargetArrive.Raise(*this);
}

void SkillMover::EndMove() {
    // Lets the speed be divided back only once for each start. With a `speedMod` of 2, a second
    // pass would leave the character at half speed.
    if (!std::exchange(isMoving, false)) return;
    mover->MultiplySpeed(1 / speedMod);
    mover->SetEnabled(false);
    remainStartTime = remainEndTime = 0;
    target = nullptr;
}

}  // namespace lantern
