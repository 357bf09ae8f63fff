/*
 * Records the inventory and each character's equipped items, holding the items themselves rather
 * than their positions. Restoring withdraws the waiting requests, then takes off what was not worn
 * in that slot, puts back what is missing, and finally overwrites the inventory.
 */
#include "game/equipment/item_checkpoint.h"

#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/equipment/waiting_item_requests.h"
#include "game/profile/user.h"

namespace lantern {

ItemCheckpoint::ItemCheckpoint(User& user) : user_(user), inventory_(user.userInfo->items) {
    for (const auto& character : user.userInfo->myCharacters) slots_.push_back(character->equippedItems);
}

void ItemCheckpoint::Insert(int position, const Shared<ItemInfo>& item) {
    // Clamped to the list: with 5 items, position 12 appends and -1 goes first.
    inventory_.insert(inventory_.begin() + std::clamp(position, 0, static_cast<int>(inventory_.size())), item);
}

void ItemCheckpoint::Restore(const Json& refusal, std::size_t firstRequest) const {
    WithdrawItemRequests(refusal, firstRequest);
    UserInfo& info = *user_.userInfo;
    const auto wearer = [&](std::size_t position) {
        return user_.GetAttributeContainerByIdx(static_cast<int>(position));
    };

    for (std::size_t owner = 0; owner < info.myCharacters.size(); ++owner) {
        // Walks a copy, since unequipping may change the list being read.
        for (const auto& item : Items(info.myCharacters[owner]->equippedItems)) {
            if (!item || (owner < slots_.size() && slots_[owner].at(item->equipIdx) == item)) continue;
            wearer(owner)->UnequipItem(item, false);
        }
    }
    // Starts once every character is stripped, so that an item which changed wearers is off the
    // new one first.
    for (std::size_t owner = 0; owner < slots_.size(); ++owner) {
        for (const auto& item : slots_[owner]) {
            Shared<ItemInfo> displaced;
            if (item && !info.myCharacters[owner]->equippedItems.at(item->equipIdx))
                wearer(owner)->EquipItem(item, displaced, false);
        }
    }
    // Last, so that the recorded order replaces whatever the equipping above did to the inventory.
    info.items = inventory_;
    for (const auto& item : info.items) item->equippedMyCharacterIdx = -1;
    user_.RefreshInvenItemIdx();
}

}  // namespace lantern
