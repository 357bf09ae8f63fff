/*
 * Shows a character, or an empty place, in the team screen. `SetAttributeContainer` moves the
 * subscriptions from the former character to the new one and redraws. `SetEquipped` then sets the
 * mark and decides whether the cell can be clicked.
 */
#include "game/screens/team/team_organization_character_button.h"

#include "engine/ui/button.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/screens/roster/character_view.h"

namespace lantern {

REGISTER_COMPONENT(TeamOrganizationCharacterButton);

void TeamOrganizationCharacterButton::Awake() {
    if (button) button->onClick.Add(this, &TeamOrganizationCharacterButton::OnClickButton);
    // Blanks the place only if no character has been set before waking, so that her icon is not
    // wiped.
    if (type == Type::Selected && !attributeContainer) iconUI.SetNullData();
}

void TeamOrganizationCharacterButton::SetAttributeContainer(int position, const Ref<AttributeContainer>& attr,
                                                            bool confirm) {
    idx = position;
    // Runs while the field still holds the former character. Setting the same one again therefore
    // does not double her subscriptions.
    StopFollowing(attributeContainer, this);
    attributeContainer = attr;
    if (attr) {
        attr->eventChangeLevel.Add(this, &TeamOrganizationCharacterButton::RefreshData);
        attr->eventChangeGrade.Add(this, &TeamOrganizationCharacterButton::OnChangeGrade);
        attr->eventChangeUpgrade.Add(this, &TeamOrganizationCharacterButton::OnChangeGrade);
    }
    RefreshData();
    if (type == Type::Selected && imageEquipped) imageEquipped->SetActive(confirm);
}

void TeamOrganizationCharacterButton::RefreshData() {
    if (button) button->interactable = attributeContainer != nullptr;
    // An empty place has no record to read, so it ends here with a blank icon and a disabled
    // button.
    if (!attributeContainer) return iconUI.SetNullData();
    const CharacterInfo& record = *attributeContainer->characterInfo();
    iconUI.SetData(attributeContainer->csvData->uniqueId, record.level, record.grade, record.upgrade, 0,
                   attributeContainer->GetPower());
}

void TeamOrganizationCharacterButton::OnChangeGrade() {
    // A cell that was hidden appears once its character's grade or upgrade changes.
    Owner().SetActive(true);
    RefreshData();
}

void TeamOrganizationCharacterButton::SetEquipped(bool value, bool completeTeam) {
    if (imageEquipped) imageEquipped->SetActive(value);
    // While the team has room every cell can be clicked. Once it is complete, only equipped ones
    // can, and a cell without a mark cannot.
    SetInteractable(!completeTeam || (imageEquipped && value));
}

void TeamOrganizationCharacterButton::SetInteractable(bool value) {
    if (button) button->interactable = value;
    iconUI.SetIconColor(value);
    iconUI.SetGradesColor(value);
}

}  // namespace lantern
