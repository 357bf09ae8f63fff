#pragma once

#include "game/combat/effects/skill_effect_event.h"

namespace lantern {

class Skill;

/// Fires its creators whenever one kind of thing happens to a named skill of its target.
class SkillEffectSkillEvent : public SkillEffectEvent {
public:
    MEMBER_ENUM(Type, Start, End, Cancel, ApplyInstantEffect, Kill);

    /// The name of the skill's object.
    std::string skillName;
    Type type = Type::Start;
    FIELDS(SkillEffectSkillEvent, SkillEffectEvent, skillName, type)

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    void OnUse();
    void OnEffect(const Skill& source, const SkillEffect& effect);

    Ref<Skill> skill;
};

}  // namespace lantern
