/*
 * Runs the timing of a skill's use and tells the skill when to fire. In the ordinary use the
 * skill's start event sets a timer going, FixedUpdate steps it from phase to phase, and the
 * firings and the end are reported back through Create and EndSkill. Cancellation arrives as an
 * event too, possibly from inside a firing, so usingSkill records whether the use is still open.
 * The charge has no timer: its mover's arrival triggers its single firing.
 */
#include "game/combat/skills/skill_state.h"

#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "game/combat/creators/projectile_creator.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_mover.h"

namespace lantern {

REGISTER_COMPONENT(SkillStateCasting);
REGISTER_COMPONENT(SkillStateWithSkillMover);

void SkillStateCasting::Validate() const {
    if (channelingTime.empty()) throw Error("channelingTime needs an entry for each firing");
}

void SkillStateCasting::Awake() {
    skill = GetComponent<Skill>();
    skill->eventStartSkill.Add(this, &SkillStateCasting::OnStartSkill);
    skill->eventCancelSkill.Add(this, &SkillStateCasting::OnCancelSkill);
}

void SkillStateCasting::OnStartSkill() {
    haste = skill->skillUseInfo->haste;
    usingSkill = true;
    numChanneling = 0;
    remainStateTime = 0;
    Enter(State::Casting, castTime);
}

void SkillStateCasting::OnCancelSkill(Skill&, bool resetCool) {
    usingSkill = false;
    // The delay after a use runs out even so, and the skill cannot start again before that.
    if (currentState == State::PostDelay && !resetCool) return;
    currentState = State::Ready;
    remainStateTime = 0;
}

void SkillStateCasting::Enter(State state, float seconds) {
    currentState = state;
    // Added rather than assigned, so that the overshoot of the phase before shortens this one:
    // with -0.01 left over, 0.5 seconds at haste 2 leave 0.24.
    remainStateTime += seconds / haste;
}

void SkillStateCasting::FixedUpdate() {
    if (currentState == State::Ready || (remainStateTime -= Time::kFixedStep) > 0) return;
    if (currentState == State::Casting) {
        Enter(State::Channeling, channelingTime.at(numChanneling));
    } else if (currentState == State::Channeling) {
        Fire();
    } else if (currentState == State::Recover && postDelayTime > 0) {
        Enter(State::PostDelay, postDelayTime);
    } else {
        Finish();
    }
}

void SkillStateCasting::Fire() {
    skill->Create(numChanneling);
    // What the firing set off may have cancelled this very use.
    if (!usingSkill) return;
    if (numChanneling + 1 < std::ssize(channelingTime)) {
        // With two entries the use fires index 0, waits out the second entry, fires index 1 and
        // then recovers.
        Enter(State::Channeling, channelingTime[++numChanneling]);
    } else {
        Enter(State::Recover, recoverTime);
    }
}

void SkillStateCasting::Finish() {
    currentState = State::Ready;
    remainStateTime = 0;
    // After a cancel during the delay usingSkill is already false, so the use is not ended a
    // second time.
    if (std::exchange(usingSkill, false)) skill->EndSkill();
}

void SkillStateWithSkillMover::Validate() const {
    const auto skillMover = GetComponent<SkillMover>();
    if (!skillMover || skillMover->type != SkillMover::Type::ToTarget || std::isfinite(skillMover->endTime)) {
        throw Error("a charge ends only by arriving, so it needs a SkillMover of type ToTarget without an endTime");
    }
    for (const auto& creator : GetComponent<Skill>()->gameObjectCreators.creators) {
        if (creator.As<ProjectileCreator>()) throw Error("a charge launches no projectiles");
    }
}

void SkillStateWithSkillMover::Awake() {
    GetComponent<SkillMover>()->eventTargetArrive.Add(this, [this] { GetComponent<Skill>()->Create(0); });
}

}  // namespace lantern
