#pragma once

#include "game/foundation/rules/game_const.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class AttributeContainer;
class TabItem;
class TeamOrganizationCharacterButton;

/// The formation frame, where the line-up of each battle mode is put together and saved. Edits that are not saved
/// are dropped when it closes or its tab changes.
class TeamOrganizationUI : public BaseFrame {
public:
    /// The first card to pick from, and the template of the others.
    Ref<TeamOrganizationCharacterButton> baseItem;
    /// The slots.
    std::vector<Ref<TeamOrganizationCharacterButton>> selectedItems;
    Ref<Button> buttonReset, buttonOk;
    /// A tab's position among this object's children is its team type.
    Ref<GameObject> tabParent;
    int teamType = 0;
    FIELDS(TeamOrganizationUI, BaseFrame, baseItem, selectedItems, buttonReset, buttonOk, tabParent, teamType)

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// An empty slot is none.
    using LineUp = std::array<Ref<AttributeContainer>, GameConst::TeamCharacterCount>;

    LineUp SavedTeam() const;
    void ShowSavedTeam();
    /// Sorts the line-up into roster order and draws everything.
    void SetTeamCharacters();
    bool IsCompleteTeam() const;

    void OnEventTouch(const Ref<AttributeContainer>& attr);
    void OnActiveTab(TabItem& tabItem);
    void OnClickReset();
    void OnClickOk();
    void OnSaved(int savedType, const LineUp& members);

    LineUp selectedAttrs;
    std::vector<Ref<TeamOrganizationCharacterButton>> myItems;
    bool saving_ = false;
};

}  // namespace lantern
