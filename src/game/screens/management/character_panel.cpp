/*
 * Shows the selected character's name, portrait, experience and worn items, and redraws them all
 * whenever her grade, upgrade, experience, level or items change. The item slots are collected
 * once on waking into a static list, which GetItem opens to other views. A click on a slot leads
 * to the equipment view.
 */
#include "game/screens/management/character_panel.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/growth_rules.h"
#include "game/equipment/items/item.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/screens/icons/character_icon_system.h"

namespace lantern {

REGISTER_COMPONENT(CharacterPanel);

void CharacterPanel::Awake() {
    // The order of the slots below `itemParent` gives the equipment slot numbers, since
    // `equippedItems` is read by the same index.
    items = itemParent->GetComponentsInChildren<Item>();
    for (const auto& item : items) {
        item->SetLock(false);
        item->eventSelectItem.Add(this, &CharacterPanel::OnSelectItem);
    }
    // Comes last, so that the slots are in place before a selection is shown.
    FollowSelection();
}

void CharacterPanel::Follow(AttributeContainer& attr) {
    for (Event<>* event :
         {&attr.eventChangeGrade, &attr.eventChangeUpgrade, &attr.eventChangeExp, &attr.eventChangeLevel})
        event->Add(this, &CharacterPanel::RefreshInfos);
    attr.eventChangeItem.Add(this, &CharacterPanel::RefreshInfos);
}

void CharacterPanel::RefreshInfos() {
    const CharacterInfo& record = *currentAttr->characterInfo();
    // Grade 0 marks a character the player does not own yet, and she is shown in grey.
    const Color tint = record.grade != 0 ? kWhite : kGrey;
    textName->text = fmt::format("Lv{} {}", FormatGrouped(record.level), currentAttr->csvData->name);
    imageCharacter->sprite = CharacterIconSystem::instance->GetSprite(currentAttr->csvData->prefab);
    textName->color = textExpTitle->color = imageCharacter->color = tint;
    if (progressExp) progressExp->fillAmount = currentAttr->GetExpRatio();
    if (textExp) {
        // Experience so far against what the current level needs, both in the short number format.
        textExp->text =
            NumberHelper::GetNumString(record.exp) + "/" + NumberHelper::GetNumString(LevelRow(record.level).needExp);
        textExp->color = tint;
    }
    SetAttrItems();
}

void CharacterPanel::SetAttrItems() const {
    const auto& worn = currentAttr->characterInfo()->equippedItems;
    // Every slot is written, even past the end of the worn list. Null there clears what the
    // previously selected character wore.
    for (std::size_t slot = 0; slot < items.size(); ++slot)
        items[slot]->SetItemInfo(slot < worn.size() ? worn[slot] : nullptr);
}

void CharacterPanel::OnSelectItem() {
    // Raises the button's own click, so that its listeners do the opening. With the view already
    // open, nothing is raised.
    if (!equipmentView->ActiveSelf()) buttonEquipmentView->onClick.Raise();
}

}  // namespace lantern
