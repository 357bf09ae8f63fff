/*
 * Subscribes to one event of the target while the effect runs, and turns each occurrence into a
 * firing for `CreateByEvent`. Handlers are registered under `this`, which is how `Undo` finds them
 * again.
 */
#include "game/combat/effects/skill_effect_character_event.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectCharacterEvent);

// Kill and Killed come from the target's `Life` instead, so they give null here, as `UseSkill`
// does.
SkillUser::CombatEvent* SkillEffectCharacterEvent::RelayedEvent() const {
    SkillUser& skillUser = *targetAttr->skillUser;
    switch (characterEvent) {
        case CharacterEvent::Hit: return &skillUser.eventHitSkill;
        case CharacterEvent::Hitted: return &skillUser.eventHittedSkill;
        case CharacterEvent::Heal: return &skillUser.eventHealSkill;
        case CharacterEvent::Healed: return &skillUser.eventHealedSkill;
        case CharacterEvent::Damage: return &skillUser.eventDamageSkill;
        case CharacterEvent::Damaged: return &skillUser.eventDamagedSkill;
        case CharacterEvent::Dodge: return &skillUser.eventDodgeSkill;
        case CharacterEvent::Dodged: return &skillUser.eventDodgedSkill;
        case CharacterEvent::CriticalHit: return &skillUser.eventCriticalHitSkill;
        case CharacterEvent::CriticalHitted: return &skillUser.eventCriticalHittedSkill;
        default: return nullptr;
    }
}

bool SkillEffectCharacterEvent::StartDuration() {
    if (!SkillEffectEvent::StartDuration()) return false;
    if (characterEvent == CharacterEvent::Kill) {
        // Kill and Killed pass the effect's creator as `from`, whereas the relayed events below
        // pass the character that the event belongs to.
        TargetLife().eventKill.Add(this, [this](const Life& victim) { Answer(&victim.Owner(), creator); });
    } else if (characterEvent == CharacterEvent::Killed) {
        TargetLife().eventKilled.Add(this, [this](const Life&, SkillUser::Object killer) { Answer(killer, creator); });
    } else if (auto* event = RelayedEvent()) {
        event->Add(this, [this](SkillUser::Object own, SkillUser::Object other) {
            // A hit that leaves the target dead gets no answer to Damaged; the other kinds are
            // answered regardless.
            if (characterEvent != CharacterEvent::Damaged || !TargetLife().IsDead()) Answer(other, own);
        });
    }
    return true;
}

void SkillEffectCharacterEvent::Undo() {
    // The handlers capture `this`, so they must not outlive the effect. `characterEvent` has to
    // stay the same while it runs, or the relayed handler would be looked for on the wrong event.
    TargetLife().eventKill.RemoveAll(this);
    TargetLife().eventKilled.RemoveAll(this);
    if (auto* event = RelayedEvent()) event->RemoveAll(this);
}

void SkillEffectCharacterEvent::Answer(const Ref<GameObject>& other, const Ref<GameObject>& from) {
    CreateByEvent({creator, other, from, other->Position(), skillUseInfo});
}

}  // namespace lantern
