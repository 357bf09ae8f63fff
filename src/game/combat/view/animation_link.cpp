/*
 * Subscribes a model's handlers to the events of the character above it, once, when the model
 * wakes; from then on the character drives the subclass's overrides and nothing is polled.
 */
#include "game/combat/view/animation_link.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/forcer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

void AnimationLink::Awake() {
    const auto character = Owner().Parent();
    const auto mover = character ? character->GetComponent<Mover>() : nullptr;
    // A Mover marks the parent as a battle character. Past this point AttributeContainer,
    // SkillUser, Life and Forcer are used without a check, so a parent with a Mover needs those
    // four as well.
    if (!mover) return;
    const auto skillUser = character->GetComponent<SkillUser>();
    const auto life = character->GetComponent<Life>();
    const auto forcer = character->GetComponent<Forcer>();

    character->GetComponent<AttributeContainer>()->eventReset.Add(this, &AnimationLink::OnReset);
    mover->eventStart.Add(this, &AnimationLink::OnStartMove);
    mover->eventEnd.Add(this, &AnimationLink::OnEndMove);
    skillUser->eventStartSkill.Add(this, &AnimationLink::OnStartSkill);
    skillUser->eventCompleteSkill.Add(this, &AnimationLink::OnCompleteSkill);
    life->eventDie.Add(this, &AnimationLink::OnDie);
    life->eventResurrect.Add(this, &AnimationLink::OnResurrect);
    forcer->eventStartKnockBack.Add(this, &AnimationLink::OnStartKnockBack);
    forcer->eventEndKnockBack.Add(this, &AnimationLink::OnEndKnockBack);
    forcer->eventStartStun.Add(this, &AnimationLink::OnStartStun);
    forcer->eventEndStun.Add(this, &AnimationLink::OnEndStun);
}

}  // namespace lantern
