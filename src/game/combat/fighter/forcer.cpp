/*
 * Keeps, for each type of force, the effects that apply it and those that make the character
 * immune. The first effect of a type starts the push or stun and the removal of the last one ends
 * it, by switching the mover and the skills on or off. A pull is also aimed anew in each fixed
 * step, and a stun gives way to a push and takes hold after it.
 */
#include "game/combat/fighter/forcer.h"

#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/step_helpers.h"
#include "game/combat/view/text_mesh_value.h"

namespace lantern {

REGISTER_COMPONENT(Forcer);

void Forcer::Awake() {
    mover = GetComponent<Mover>();
    skillUser = GetComponent<SkillUser>();
}

bool Forcer::AddForce(Type type, const Effector& effector, Vec3 velocity) {
    // One immunity is enough to refuse, and nothing has been recorded by then.
    if (!immuneTypes.at(ToInt(type)).empty()) return false;
    force += velocity;
    Applying(type).push_back(effector);
    // Later effects of the same type only join the list: two stuns overlapping raise one start.
    if (Applying(type).size() > 1) return true;

    if (type == Type::Pull) {
        // `FixedUpdate` needs the speed on its own, because it replaces the direction in every
        // step.
        forceMagnitude = Length(force);
        StartPush(force);
    } else if (type == Type::KnockBack) {
        // The character faces against its motion, so it flies backwards; a pulled one faces the
        // way it goes.
        StartPush(-force);
    } else if (type == Type::Stun) {
        StartStun();
    }
    return true;
}

void Forcer::RemoveForce(Type type, const Effector& effector) {
    EraseFirst(Applying(type), effector);
    if (!Applying(type).empty()) return;
    if (type == Type::Pull) forceMagnitude = 0;
    if (Moves(type)) EndPush();
    if (type == Type::Stun) EndStun();
}

void Forcer::AddImmune(Type type, const Effector& effector) {
    auto& immunities = immuneTypes.at(ToInt(type));
    immunities.push_back(effector);
    if (immunities.size() == 1 && Applying(type).size() == 1) Applying(type).front()->End();
}

void Forcer::RemoveImmune(Type type, const Effector& effector) {
    // Immunities stack: when two effects grant the same one, it lasts until both are gone.
    EraseFirst(immuneTypes.at(ToInt(type)), effector);
}

void Forcer::FixedUpdate() {
    constexpr float kCloseEnoughSquared = 0.64000005F;
    if (Applying(Type::Pull).empty()) return;
    // A copy of the handle stays valid if `End` takes the effect out of the list.
    const Effector pull = Applying(Type::Pull).front();
    // Without a creator the way has no length, which counts as arrived and ends the pull.
    const Vec3 way = pull->GetCreator() ? pull->GetCreator()->Position() - Owner().Position() : Vec3();
    // Squares are compared, so the pull ends within about 0.8 units: at 0.5 the square is 0.25 and
    // it ends, at 2 it is 4 and it goes on.
    if (SqrLength(way) < kCloseEnoughSquared) return pull->End();
    force = Normalized(way) * forceMagnitude;
    mover->SetForceWithRotation(force, LookRotation(force));
}

void Forcer::StartPush(Vec3 facing) {
    mover->SetForceWithRotation(force, LookRotation(facing));
    // Skills first: cancelling a charge switches the mover off.
    skillUser->SetEnabled(false);
    mover->SetEnabled(true);
    eventStartKnockBack.Raise(*this);
}

void Forcer::EndPush() {
    force = {};
    // The skills come back before the check for a stun below, which switches them off again if one
    // was waiting.
    ResumeSkills();
    mover->SetEnabled(false);
    mover->force = {};
    eventEndKnockBack.Raise(*this);
    if (!Applying(Type::Stun).empty()) StartStun();
}

void Forcer::StartStun() {
    // It waits for a push to end.
    if (!Applying(Type::KnockBack).empty() || !Applying(Type::Pull).empty()) return;
    TextMeshValue::ShowWord(Owner(), "기절", TextMeshValue::kRed);
    mover->SetEnabled(false);
    skillUser->SetEnabled(false);
    eventStartStun.Raise(*this);
}

void Forcer::EndStun() {
    TextMeshValue::ShowWord(Owner(), "기절 끝", TextMeshValue::kRed);
    ResumeSkills();
    eventEndStun.Raise(*this);
}

void Forcer::ResumeSkills() {
    // A push can move a dead character too, and its end must not give the dead their skills back.
    if (!GetComponent<Life>()->IsDead()) skillUser->SetEnabled(true);
}

}  // namespace lantern
