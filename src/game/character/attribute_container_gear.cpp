// A stat block's items and runes.

#include <algorithm>

#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/profile/http_network_manager.h"

namespace lantern {

// Puts the item in the slot and adds its values to the stats. It takes nothing out, so callers
// must first subtract the item that held the slot, as `EquipItem` and `SetItem` do. From here on
// the item's `idx` is its slot.
void AttributeContainer::Wear(const Shared<ItemInfo>& itemInfo, int slot) {
    characterInfo_->equippedItems.at(slot) = itemInfo;
    itemInfo->equippedMyCharacterIdx = myCharacterIdx;
    itemInfo->idx = slot;
    SetItemAttributes(*itemInfo, true);
    eventChangeItem.Raise(itemInfo);
}

int AttributeContainer::EquipItem(Shared<ItemInfo> itemInfo, Shared<ItemInfo>& unequipItemInfo, bool sendReq) {
    // Cleared before the checks, so that a refusal hands back no item.
    unequipItemInfo = nullptr;
    if (characterInfo_->grade == 0) return kNotOwned;
    if (itemInfo->level > characterInfo_->level) return kLevelTooLow;

    const int slot = itemInfo->equipIdx;
    unequipItemInfo = characterInfo_->equippedItems.at(slot);
    if (unequipItemInfo) {
        unequipItemInfo->equippedMyCharacterIdx = -1;
        SetItemAttributes(*unequipItemInfo, false);
    }
    // Read before `Wear` overwrites `idx` with the slot, because the request needs the inventory
    // position.
    const int invenIdx = itemInfo->idx;
    Wear(itemInfo, slot);
    if (sendReq)
        HttpNetworkManager::instance->ReqInfo(
            "/equipItem", Json::Object({{"myCharacterIdx", myCharacterIdx}, {"invenIdx", invenIdx}}));
    return slot;
}

int AttributeContainer::UnequipItem(Shared<ItemInfo> itemInfo, bool sync) {
    auto& slots = characterInfo_->equippedItems;
    const auto worn = std::ranges::find(slots, itemInfo);
    // The null test matters because a null item would match the first empty slot in the search
    // above.
    if (!itemInfo || worn == slots.end()) return kNotWorn;

    const auto slot = static_cast<int>(worn - slots.begin());
    *worn = nullptr;
    itemInfo->equippedMyCharacterIdx = -1;
    SetItemAttributes(*itemInfo, false);
    eventChangeItem.Raise(itemInfo);
    if (sync)
        HttpNetworkManager::instance->ReqInfo("/unequipItem",
                                              Json::Object({{"myCharacterIdx", myCharacterIdx}, {"equipIdx", slot}}));
    return slot;
}

void AttributeContainer::SetItem(Shared<ItemInfo> itemInfo, int idx) {
    // The item may have been taken off or sold while the server was reworking it.
    const Shared<ItemInfo> replaced = characterInfo_->equippedItems.at(idx);
    if (!replaced) return;
    // Computed before `Wear`, which adds these values to the stats.
    itemInfo->SetValues();
    SetItemAttributes(*replaced, false);
    Wear(itemInfo, idx);
}

// An item that nobody here wears still gets new values, but the stats stay as they are and no
// event is raised.
void AttributeContainer::ResetEquippedItemValues(const Shared<ItemInfo>& itemInfo) {
    // A record that `SetItem` dropped still names its wearer, but is no longer part of her stats.
    const bool worn = std::ranges::count(characterInfo_->equippedItems, itemInfo) > 0;
    // The old values must leave the stats before `SetValues` replaces them, or the subtraction
    // would no longer match what was added.
    if (worn) SetItemAttributes(*itemInfo, false);
    itemInfo->SetValues();
    if (!worn) return;
    SetItemAttributes(*itemInfo, true);
    eventChangeItem.Raise(itemInfo);
}

void AttributeContainer::RefreshRuneValues(const Shared<RuneInfo>& runeInfo, int newAttrIdx) {
    // Computed aside, so that an unknown option leaves the rune and the stats as they were.
    RuneInfo changed = *runeInfo;
    if (newAttrIdx != RuneInfo::kKeepOption) changed.attributeIdx = newAttrIdx;
    changed.SetValues();

    // The same order as for items: out with the old values, then in with the new. The record is
    // overwritten in place, so all holders of the pointer see the change.
    SetRuneAttributes(*runeInfo, false);
    *runeInfo = std::move(changed);
    SetRuneAttributes(*runeInfo, true);
    eventChangeRune.Raise(runeInfo);
}

}  // namespace lantern
