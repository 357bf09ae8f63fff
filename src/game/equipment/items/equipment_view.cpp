/*
 * Fills the inventory grid and sends each selection, from the grid or from the character panel's
 * slots, through `OnSelectItem`, which redraws the lines, buttons, marker and prices. The button
 * handlers pass the selected record to the profile; equipping and unequipping then select the cell
 * where the item ended up. Change events refill the grid and keep the selection only while its
 * cell still shows the same record. `Awake` reads the panel's slots and the profile, so both must
 * exist before it.
 */
#include "game/equipment/items/equipment_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/view/position_follower.h"
#include "game/equipment/items/item.h"
#include "game/equipment/items/item_description.h"
#include "game/equipment/items/popup_manage_item.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/profile/user.h"
#include "game/screens/management/character_panel.h"

namespace lantern {

REGISTER_COMPONENT(EquipmentView);

namespace {

// Index 0 is a character too, so only a negative index means that nobody wears the item.
bool IsWorn(const ItemInfo& item) {
    return item.equippedMyCharacterIdx >= 0;
}

}  // namespace

void EquipmentView::Awake() {
    items = itemsParent->GetComponentsInChildren<Item>();
    for (const auto& cell : items) cell->eventSelectItem.Add(this, &EquipmentView::OnSelectItem);
    for (int slot = 0; slot < ItemInfo::kSlotCount; ++slot) {
        CharacterPanel::GetItem(slot)->eventSelectItem.Add(this, &EquipmentView::OnSelectItem);
    }
    FollowSelection();
    SetUserItems();
    User::instance->EventChangeItem.Add(this, &EquipmentView::OnChangeItem);

    buttonEquip->onClick.Add(this, &EquipmentView::OnClickEquip);
    buttonInherit->onClick.Add(this, &EquipmentView::OnClickInherit);
    buttonInheritHelp->onClick.Add(this, &EquipmentView::OnClickInheritHelp);
    buttonUnequip->onClick.Add(this, &EquipmentView::OnClickUnequip);
    buttonSell->onClick.Add(this, &EquipmentView::OnClickSell);
    buttonUpgrade->onClick.Add(this, &EquipmentView::OnClickUpgrade);
    buttonManage->onClick.Add(this, &EquipmentView::OnClickManage);

    popupManageItem->Owner().SetActive(false);
    Owner().SetActive(false);
}

// The character's event and the profile's share one handler, so a change that raises both, like a
// reroll of a worn item, may redraw twice.
void EquipmentView::Follow(AttributeContainer& attr) {
    attr.eventChangeItem.Add(this, &EquipmentView::OnChangeItem);
}

void EquipmentView::RefreshInfos() {
    // An inventory item stays selected, to be tried on the next character.
    OnSelectItem(Selected() && !IsWorn(*Selected()) ? currentItem : nullptr);
}

// Cells past the end of the inventory are emptied: with 3 entries and 5 cells, cells 3 and 4 get
// none.
void EquipmentView::SetUserItems() {
    const auto& inventory = User::instance->userInfo->items;
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->SetItemInfo(index < inventory.size() ? inventory[index] : nullptr);
}

// The grid is refilled first, because `Selected` reads what the cell shows now. If the cell held
// record A and now holds B, the comparison with `selectedRecord_` fails and the selection is
// cleared. The first test is needed because two empty records would compare equal and keep an
// empty cell selected.
void EquipmentView::OnChangeItem() {
    SetUserItems();
    OnSelectItem(Selected() && Selected() == selectedRecord_ ? currentItem : nullptr);
}

Shared<ItemInfo> EquipmentView::Selected() const {
    return currentItem && currentAttr ? currentItem->itemInfo : nullptr;
}

// The cell comes by value, so callers can pass `currentItem` itself. It is stored before
// `Selected` is called, which reads it. An empty cell, or no character, gives no record and clears
// the view like none does.
void EquipmentView::OnSelectItem(Ref<Item> item) {
    currentItem = std::move(item);
    const auto record = selectedRecord_ = Selected();
    const bool worn = record && IsWorn(*record);
    const bool spare = record && !worn;

    itemDescription->SetItemInfo(record);
    if (hint) hint->SetActive(!record);
    // Hidden before the early return below, so that a cleared selection leaves no marker behind.
    imageSelected->Owner().SetActive(false);
    buttonManage->Owner().SetActive(record != nullptr);
    buttonSell->Owner().SetActive(spare);
    buttonEquip->Owner().SetActive(spare);
    buttonUnequip->Owner().SetActive(worn);
    // Inheriting needs an item to replace: the character must already wear something in the same
    // slot. `spare` implies a record, and `Selected` gives one only with a character, so both
    // pointers are set here.
    buttonInherit->Owner().SetActive(spare && currentAttr->characterInfo()->equippedItems.at(record->equipIdx));
    if (!record) return;

    PlaceMarker(worn);
    const User& user = *User::instance;
    textUpgradePrice->text = NumberHelper::GetNumString(user.GetItemUpgradePrice(*record, 0));
    textSellPrice->text = "+" + NumberHelper::GetNumString(user.GetSellPrice(*record));
    textSellPriceIngot->text = "+" + NumberHelper::GetNumString(user.GetSellIngotPrice(*record));
}

void EquipmentView::PlaceMarker(bool worn) {
    GameObject& marker = imageSelected->Owner();
    // Over the grid it lies inside the list's mask and scrolls along.
    marker.SetParent(worn ? &Owner() : itemsParent->Parent());
    // The count includes the marker by now: with 6 children it gets index 4, and one child stays
    // behind it in the order.
    if (worn) marker.SetSiblingIndex(Owner().ChildCount() - 2);
    // The follower tracks the grid, so it is off while the marker sits on a worn item's cell.
    marker.GetComponent<PositionFollower>()->SetEnabled(!worn);
    // The layout is brought up to date first, since the position read next depends on it.
    RebuildLayout(*currentItem->Owner().Parent());
    marker.SetPosition(currentItem->Owner().Position() + kUp);
    marker.SetActive(true);
}

// A result from 0 up is taken as a slot of the character panel, and that slot's cell becomes the
// selection. The refusals only show an alert.
void EquipmentView::ShowEquipResult(const ItemInfo& item, int result) {
    const std::string& name = currentAttr->csvData->name;
    if (result >= 0) OnSelectItem(CharacterPanel::GetItem(result));
    if (result == AttributeContainer::kNotOwned)
        AlertUI::ShowAlert(fmt::format("먼저 {}를(을) 획득해야 합니다.", name));
    if (result == AttributeContainer::kLevelTooLow)
        AlertUI::ShowAlert(fmt::format("{}의 레벨을 {} 이상으로 올려야 합니다.", name, item.level));
}

void EquipmentView::OnClickEquip() {
    // The local copy keeps the record alive for the level alert, even if the call changes the
    // selection through an event.
    if (const auto item = Selected()) ShowEquipResult(*item, User::instance->EquipItem(currentAttr, item));
}

void EquipmentView::OnClickInherit() {
    if (const auto item = Selected()) ShowEquipResult(*item, User::instance->InheritEquipItem(currentAttr, item));
}

void EquipmentView::OnClickInheritHelp() {
    popupInheritHelp->Owner().SetActive(true);
}

void EquipmentView::OnClickUnequip() {
    if (!Selected()) return;
    const int position = User::instance->UnequipItem(currentAttr, Selected());
    // A result from 0 up is an inventory index and serves as the cell's index too. The selection
    // reads its record from that cell, so the grid must have been refilled by a change event
    // before the next step.
    if (position < 0) return AlertUI::ShowAlert("인벤토리에 빈칸이 없어서 해제할 수 없습니다.");
    OnSelectItem(items.at(position));
}

void EquipmentView::OnClickSell() {
    if (Selected()) User::instance->SellItem(Selected());
    OnSelectItem(nullptr);
}

void EquipmentView::OnClickUpgrade() {
    // Nothing is redrawn here; new values appear once a change event arrives.
    if (Selected()) User::instance->UpgradeItem(Selected());
}

void EquipmentView::OnClickManage() {
    popupManageItem->SetItemInfo(Selected());
}

}  // namespace lantern
