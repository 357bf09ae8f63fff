/*
 * Subscribes to one event of a skill found by name and fires this effect's creators each time it
 * is raised. Start, end and cancel arrive at `OnUse`, which aims at the skill's own target.
 * Instant effects and kills arrive at `OnEffect`, which aims at whoever that effect was on.
 */
#include "game/combat/effects/skill_effect_skill_event.h"

#include "game/character/attribute_container.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectSkillEvent);

bool SkillEffectSkillEvent::StartDuration() {
    if (!SkillEffectEvent::StartDuration()) return false;
    skill = targetAttr->skillUser->GetSkill(skillName);
    // Without the skill there is nothing to listen to, but the effect still counts as started.
    if (!skill) return true;
    switch (type) {
        case Type::Start: skill->eventStartSkill.Add(this, &SkillEffectSkillEvent::OnUse); break;
        case Type::End: skill->eventEndSkill.Add(this, &SkillEffectSkillEvent::OnUse); break;
        case Type::Cancel: skill->eventCancelSkill.Add(this, &SkillEffectSkillEvent::OnUse); break;
        case Type::ApplyInstantEffect:
            skill->eventApplyInstantEffect.Add(this, &SkillEffectSkillEvent::OnEffect);
            break;
        case Type::Kill: skill->eventKill.Add(this, &SkillEffectSkillEvent::OnEffect); break;
    }
    return true;
}

void SkillEffectSkillEvent::Undo() {
    if (!skill) return;
    // Clearing all five events spares a second switch over `type`. A kind added to `StartDuration`
    // needs its removal here, or the skill would keep a listener to an effect that has ended.
    skill->eventStartSkill.RemoveAll(this);
    skill->eventEndSkill.RemoveAll(this);
    skill->eventCancelSkill.RemoveAll(this);
    skill->eventApplyInstantEffect.RemoveAll(this);
    skill->eventKill.RemoveAll(this);
}

void SkillEffectSkillEvent::OnUse() {
    // A skill can start, end or be cancelled with no target, and then there is nobody to fire at.
    if (skill->target) CreateByEvent(Firing::At(skill->owner, skill->target, skillUseInfo));
}

void SkillEffectSkillEvent::OnEffect(const Skill&, const SkillEffect& effect) {
    CreateByEvent(
        {effect.GetCreator(), effect.GetTarget(), effect.GetSender(), effect.GetTarget()->Position(), skillUseInfo});
}

}  // namespace lantern
