#pragma once

#include "game/combat/effects/skill_effect_event.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

/// `UseSkill` listens to nothing.
ENUM(CharacterEvent, Kill, Killed, Hit, Hitted, Heal, Healed, Damage, Damaged, Dodge, Dodged, CriticalHit,
     CriticalHitted, UseSkill);

/// Fires its creators at the other character whenever one kind of thing happens to its target.
class SkillEffectCharacterEvent : public SkillEffectEvent {
public:
    CharacterEvent characterEvent = CharacterEvent::Kill;
    FIELDS(SkillEffectCharacterEvent, SkillEffectEvent, characterEvent)

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    /// None for the events that the skill user does not relay.
    SkillUser::CombatEvent* RelayedEvent() const;
    void Answer(const Ref<GameObject>& other, const Ref<GameObject>& from);
};

}  // namespace lantern
