#pragma once

#include "engine/core/event.h"
#include "game/combat/fighter/action_behaviour.h"

namespace lantern {

class AttributeContainer;
class Eyer;
class Skill;

struct SkillContainer {
    /// In unlock order: index i is unlocked from grade i + 1. Entries may be none.
    std::vector<Ref<Skill>> skills;
    RECORD(SkillContainer, skills)
};

/// Decides what a character does next. Whenever it is idle it takes the highest unlocked skill that has a
/// target in reach, or else walks in for the lowest. It also applies the passives, and relays the
/// character's combat events to the effects that wait for them.
class SkillUser : public ActionBehaviour {
public:
    using Object = const Ref<GameObject>&;
    /// With this character and the other one.
    using CombatEvent = Event<Object, Object>;

    SkillContainer skillContainer;
    FIELDS(SkillUser, ActionBehaviour, skillContainer)

    Ref<Skill> currentActiveSkill;
    /// A summon, which counts as grade 1.
    bool isClone = false;

    Event<Skill&> eventStartSkill;
    /// A skill ended or was cancelled.
    Event<Skill&> eventCompleteSkill;
    CombatEvent eventHitSkill;
    CombatEvent eventHittedSkill;
    CombatEvent eventDodgeSkill;
    CombatEvent eventDodgedSkill;
    CombatEvent eventHealSkill;
    CombatEvent eventHealedSkill;
    CombatEvent eventDamageSkill;
    CombatEvent eventDamagedSkill;
    CombatEvent eventCriticalHitSkill;
    CombatEvent eventCriticalHittedSkill;

    /// By the name of the skill's object; none when there is none.
    Ref<Skill> GetSkill(std::string_view skillName) const;
    /// Applies the unlocked passives anew.
    void ApplyPassives();
    /// Starts a skill if it has a target, whatever else runs and whether or not it is unlocked.
    void StartSkillByTrigger(const Ref<Skill>& skill);
    /// Cancels every skill.
    void Reset(bool resetCool);

    void EventHitSkill(Object own, Object other) const { eventHitSkill.Raise(own, other); }
    void EventHittedSkill(Object own, Object other) const { eventHittedSkill.Raise(own, other); }
    void EventDodgeSkill(Object own, Object other) const { eventDodgeSkill.Raise(own, other); }
    void EventDodgedSkill(Object own, Object other) const { eventDodgedSkill.Raise(own, other); }
    void EventHealSkill(Object own, Object other) const { eventHealSkill.Raise(own, other); }
    void EventHealedSkill(Object own, Object other) const { eventHealedSkill.Raise(own, other); }
    void EventDamageSkill(Object own, Object other) const { eventDamageSkill.Raise(own, other); }
    void EventDamagedSkill(Object own, Object other) const { eventDamagedSkill.Raise(own, other); }
    void EventCriticalHitSkill(Object own, Object other) const { eventCriticalHitSkill.Raise(own, other); }
    void EventCriticalHittedSkill(Object own, Object other) const { eventCriticalHittedSkill.Raise(own, other); }

protected:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    int UnlockGrade() const;
    Ref<Skill> ChooseSkill() const;
    void Select(const Ref<Skill>& skill);
    void OnCompleteSkill(Skill& skill);
    void OnDie();

    Ref<AttributeContainer> attr;
    Ref<Eyer> eyer;
};

}  // namespace lantern
