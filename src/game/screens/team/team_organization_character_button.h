#pragma once

#include "engine/core/event.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

class AttributeContainer;
class Button;

/// A character's card in the formation frame: one to pick from, or a slot of the line-up.
class TeamOrganizationCharacterButton : public Component {
public:
    /// A card to pick from, and a slot.
    MEMBER_ENUM(Type, Unselected, Selected);

    Type type = Type::Unselected;
    /// Optional.
    Ref<Button> button;
    CharacterIconUI iconUI;
    /// Optional. It marks a member among the cards, and on the slots the saved line-up.
    Ref<GameObject> imageEquipped;
    FIELDS(TeamOrganizationCharacterButton, Component, type, button, iconUI, imageEquipped)

    Ref<AttributeContainer> attributeContainer;
    int idx = 0;
    Event<const Ref<AttributeContainer>&> eventTouch;

    /// None empties it. `confirm` shows a slot's mark.
    void SetAttributeContainer(int position, const Ref<AttributeContainer>& attr, bool confirm);
    /// While the line-up is full only its members can be tapped.
    void SetEquipped(bool value, bool completeTeam);

protected:
    void Awake() override;

private:
    void RefreshData();
    void SetInteractable(bool value);
    void OnClickButton() { eventTouch.Raise(attributeContainer); }
    void OnChangeGrade();
};

}  // namespace lantern
