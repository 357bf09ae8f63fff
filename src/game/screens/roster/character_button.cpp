/*
 * Draws a roster cell and keeps the shared selection. Opening a cell raises `eventActivate`, on
 * which `OnActivate` stores the character and announces her to the views. Events of the character
 * redraw the cell, while those of her adventures and the user's stone charges only update the
 * notice icon.
 */
#include "game/screens/roster/character_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(CharacterButton);

Ref<AttributeContainer> CharacterButton::GetCurrentAttr() {
    const auto& roster = User::instance->myAttrs;
    // With an empty roster the result stays null, so callers have to allow for that.
    if (!currentAttr && !roster.empty()) currentAttr = roster.begin()->second;
    return currentAttr;
}

void CharacterButton::RefreshAttr() {
    // Passes a copy, so that a listener that changes `currentAttr` does not alter what the
    // remaining listeners receive.
    eventChangeAttr.Raise(Ref(currentAttr));
}

void CharacterButton::Init(const Ref<AttributeContainer>& attr, const Ref<AdventureContainer>& adventures) {
    attributeContainer = attr;
    for (Event<>* event :
         {&attr->eventChangeCharacterInfo, &attr->eventChangeLevel, &attr->eventChangeGrade, &attr->eventChangeUpgrade})
        event->Add(this, &CharacterButton::RefreshData);
    // Experience is followed only by cells that have a bar to show it.
    if (iconUI.expProgressBar) attr->eventChangeExp.Add(this, &CharacterButton::RefreshData);
    RefreshData();

    // Before the menus subscribe, so that the views show the new character by the time others close.
    eventActivate.Add(this, &CharacterButton::OnActivate);

    adventureContainer = adventures;
    adventures->eventNeedNotice.Add(this, &CharacterButton::RefreshNotice);
    User::instance->EventChangeStoneChargeCount.Add(this, &CharacterButton::RefreshNotice);
    RefreshNotice();
}

void CharacterButton::RefreshData() {
    const CharacterInfo& record = *attributeContainer->characterInfo();
    const CharacterCsvData& row = *attributeContainer->csvData;
    iconUI.SetData(row.uniqueId, record.level, record.grade, record.upgrade, attributeContainer->GetExpRatio(), 0);

    // Grade 0 marks a character who is not owned yet: her cell is grey and names the stage that
    // opens her.
    const bool owned = record.grade != 0;
    iconUI.SetIconColor(owned);
    image->color = owned ? kWhite : kGrey;
    if (!owned) textOpenLevel->text = fmt::format("스테이지 {}", row.openLevel);
    textOpenLevel->Owner().SetActive(!owned);
}

void CharacterButton::Activate() {
    // Without `spriteActivate`, opening an open cell again goes on to the base class and does not
    // close it.
    if (spriteActivate && IsActivated()) return DeactivateNull();
    TabItem::Activate();
}

void CharacterButton::OnActivate() {
    currentAttr = attributeContainer;
    RefreshAttr();
}

void CharacterButton::RefreshNotice() {
    const bool hasErrand = adventureContainer->needNotice || User::instance->userInfo->stoneChargeCount == 0;
    // A charge count of 0 sets the notice on the cells of all owned characters, whatever their
    // adventures need.
    iconNotice->SetActive(attributeContainer->characterInfo()->grade > 0 && hasErrand);
}

}  // namespace lantern
