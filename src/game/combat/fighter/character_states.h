#pragma once

#include "engine/scene/component.h"

// Small components that a character template may carry to switch its battle components.

namespace lantern {

class Mover;

/// Two marks without behaviour.
class Character : public Component {
public:
    FIELDS(Character, Component)
};

class CharacterState : public Component {
public:
    FIELDS(CharacterState, Component)
};

/// Switches every battle component off when it is enabled. Disabling it restores nothing.
class UnControllableState : public Component {
public:
    FIELDS(UnControllableState, Component)

protected:
    void OnEnable() override;
};

class DeadState : public UnControllableState {
public:
    FIELDS(DeadState, UnControllableState)
};

/// Switches the skill user on when it is enabled.
class ActionState : public Component {
public:
    FIELDS(ActionState, Component)

protected:
    void OnEnable() override;
};

/// Walks once there is a target, and hands over to the `ActionState` once that is in range.
class NormalState : public Component {
public:
    FIELDS(NormalState, Component)

    void OnFindTarget(const Ref<GameObject>& target);
    void OnFindTargetInActionRange(const Ref<GameObject>& target);

protected:
    void Awake() override;

private:
    Ref<Mover> mover;
    Ref<ActionState> actionState;
};

}  // namespace lantern
