/*
 * Lets a character's states steer its battle components by enabling and disabling them.
 * `NormalState` starts the mover, then enables `ActionState`, whose `OnEnable` starts the skills.
 */
#include "game/combat/fighter/character_states.h"

#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"

namespace lantern {

REGISTER_COMPONENT(Character);
REGISTER_COMPONENT(CharacterState);
REGISTER_COMPONENT(UnControllableState);
REGISTER_COMPONENT(DeadState);
REGISTER_COMPONENT(ActionState);
REGISTER_COMPONENT(NormalState);

void UnControllableState::OnEnable() {
    // The search is by base class, so a new component is covered as soon as it derives from
    // `ActionBehaviour`.
    for (const auto& behaviour : Owner().GetComponents<ActionBehaviour>()) behaviour->SetEnabled(false);
}

void ActionState::OnEnable() {
    GetComponent<SkillUser>()->SetEnabled(true);
}

void NormalState::Awake() {
    mover = GetComponent<Mover>();
    actionState = GetComponent<ActionState>();
}

void NormalState::OnFindTarget(const Ref<GameObject>&) {
    mover->SetEnabled(true);
}

void NormalState::OnFindTargetInActionRange(const Ref<GameObject>&) {
    actionState->SetEnabled(true);
    // Only this state goes off; the mover is left as it is.
    SetEnabled(false);
}

}  // namespace lantern
