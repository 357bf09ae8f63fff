/*
 * Drives the rune tab for the character that is followed. Awake collects the cells and joins the
 * buttons and popups to it; from then on a change of the character or a confirm in a popup leads
 * to RefreshInfos. That hands each cell its record and selects the current cell again, which
 * redraws the detail panel. The button handlers check their conditions against the record in the
 * selected cell and then open a popup on that cell.
 */
#include "game/equipment/runes/rune_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/equipment/items/description_lines.h"
#include "game/equipment/rules/item_shop_rules.h"
#include "game/equipment/runes/popup_select_rune_option.h"
#include "game/equipment/runes/rune.h"
#include "game/equipment/runes/rune_step_popups.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(RuneView);

void RuneView::Awake() {
    runes = runesParent->GetComponentsInChildren<Rune>();
    for (const auto& cell : runes) cell->eventSelectRune.Add(this, &RuneView::OnSelectRune);
    // The cells have to be collected before this, since Follow takes the first of them with at(0).
    FollowSelection();

    buttonUpgrade->onClick.Add(this, &RuneView::OnClickUpgrade);
    buttonPolish->onClick.Add(this, &RuneView::OnClickPolish);
    buttonOption->onClick.Add(this, &RuneView::OnClickOption);
    popupRuneUpgrade->eventOnConfirm.Add(this, &RuneView::RefreshInfos);
    popupRunePolish->eventOnConfirm.Add(this, &RuneView::RefreshInfos);
    popupSelectRuneOption->eventOnConfirm.Add(this, &RuneView::RefreshInfos);
    popupSelectRuneOption->Owner().SetActive(false);
    Owner().SetActive(false);
}

void RuneView::Follow(AttributeContainer& attr) {
    // A girl who is obtained while she is on show gets a new record, with her real runes.
    attr.eventChangeCharacterInfo.Add(this, &RuneView::RefreshInfos);
    // Pets and artifacts can raise her runes too, and battles go on while the tab is open.
    attr.eventChangeRune.Add(this, [this](const Shared<RuneInfo>&) { RefreshInfos(); });
    attr.eventChangeLevel.Add(this, &RuneView::RefreshInfos);
    // A newly followed character starts on the first cell. RefreshInfos selects currentRune again,
    // so it has to be set before a refresh.
    currentRune = runes.at(0);
}

void RuneView::RefreshInfos() {
    // Cell i shows rune i of the character. The character needs at least as many runes as there
    // are cells, or at() throws.
    for (std::size_t slot = 0; slot < runes.size(); ++slot)
        runes[slot]->SetRuneInfo(currentAttr->characterInfo()->runes.at(slot));
    // Comes after the loop because the panel reads the record out of the cell. It keeps the
    // player's selection and only redraws it.
    OnSelectRune(currentRune);
}

long RuneView::RequiredLevel() const {
    // Depends on the selected rune's level and idx, so the result changes with the selection and
    // after each upgrade.
    return RuneUpgradeLevel(currentRune->runeInfo->level, currentRune->runeInfo->idx);
}

// The cell must already hold a record, which is dereferenced below. The parameter is a copy, so
// RefreshInfos can pass currentRune itself.
void RuneView::OnSelectRune(Ref<Rune> rune) {
    currentRune = std::move(rune);
    for (const auto& cell : runes) cell->imageSelected->SetActive(cell == currentRune);

    const RuneInfo& info = *currentRune->runeInfo;
    runeDescription->SetRuneInfo(currentRune->runeInfo);
    textLevel->text = RuneLevelText(info.level, info.polish);
    textName->text = currentRune->runeName();
    textUpgradePrice->text = NumberHelper::GetNumString(User::instance->GetRuneUpgradePrice(info, 0));
    textPolishPrice->text = PopupRunePolish::PriceText(info);
    textUpgradeInfo->text = fmt::format("{} Lv{} 이상에 강화 가능", currentAttr->csvData->name, RequiredLevel());
    // Uses the same comparison as OnClickUpgrade, so red text means that the button will refuse.
    // With a required level of 10, level 9 is red and level 10 is not.
    textUpgradeInfo->color = currentAttr->characterInfo()->level < RequiredLevel() ? Color{1, 0, 0} : kParchmentGreen;
}

bool RuneView::RequireLevelledRune() const {
    if (currentRune->runeInfo->level == 0) AlertUI::ShowAlert("룬의 레벨을 1 이상으로 올려야 합니다.");
    return currentRune->runeInfo->level != 0;
}

void RuneView::OnClickUpgrade() {
    if (currentAttr->characterInfo()->level < RequiredLevel()) {
        return AlertUI::ShowAlert(
            fmt::format("{}의 레벨을 {} 이상으로 올려야 합니다.", currentAttr->csvData->name, RequiredLevel()));
    }
    popupRuneUpgrade->SetRuneInfo(*currentRune);
}

void RuneView::OnClickPolish() {
    // The level is tested first and && stops there, so a rune at level 0 brings up one alert, not
    // two.
    if (RequireLevelledRune() && PopupRunePolish::RequireRoomToPolish(*currentRune->runeInfo))
        popupRunePolish->SetRuneInfo(*currentRune);
}

void RuneView::OnClickOption() {
    if (RequireLevelledRune()) popupSelectRuneOption->SetRuneInfo(*currentRune);
}

}  // namespace lantern
