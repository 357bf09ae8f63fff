// The profile's items. Requests address them by position, so the order here must stay the server's.

#include "engine/core/record_json.h"
#include "game/character/attribute_container.h"
#include "game/equipment/waiting_item_requests.h"
#include "game/foundation/rules/game_const.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Makes each idx equal to the item's place in the list. It has to follow every insertion or
// removal: after place 1 of four is erased, the items from places 2 and 3 become 1 and 2.
void Renumber(const std::vector<Shared<ItemInfo>>& items) {
    int position = 0;
    for (const auto& item : items) item->idx = position++;
}

bool IsInventoryFull(const UserInfo& userInfo) {
    return std::ssize(userInfo.items) >= GameConst::MaxItemCount;
}

}  // namespace

void User::RefreshInvenItemIdx() {
    Renumber(userInfo->items);
}

void User::AddItem(Shared<ItemInfo> itemInfo) {
    // An item that could not be placed raises no event.
    if (!PlaceGrantedItem(userInfo->items, itemInfo)) return;
    RefreshInvenItemIdx();
    EventChangeItem.Raise(itemInfo);
}

void User::SetItem(Shared<ItemInfo> itemInfo, int idx) {
    itemInfo->SetValues();
    // Replaces an existing place and never extends the list; at() throws for an idx outside it.
    userInfo->items.at(idx) = itemInfo;
    RefreshInvenItemIdx();
    EventChangeItem.Raise(itemInfo);
}

void User::SetShopItems(const Json& list) {
    auto stock = FromJson<std::vector<Shared<ItemInfo>>>(list);
    for (const auto& item : stock) item->SetValues();
    Renumber(stock);
    // The new list must be in place before the event, because the shop frame refills its cells
    // from userInfo->shopItems.
    userInfo->shopItems = std::move(stock);
    eventChangeItemShopItems.Raise();
}

void User::ResetAllItems() {
    for (const auto& item : userInfo->items) item->ResetValues();
    for (const auto& character : userInfo->myCharacters) {
        for (const auto& item : character->equippedItems) {
            // An equipment slot with nothing in it holds null.
            if (item) item->ResetValues();
        }
    }
    for (const auto& item : userInfo->shopItems) item->ResetValues();
}

int User::EquipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo) {
    Shared<ItemInfo> replaced;
    const int slot = attr->EquipItem(itemInfo, replaced, true);
    // Nothing in the inventory has changed yet, so the failure code can be returned as it is.
    if (slot < 0) return slot;
    if (replaced) {
        userInfo->items.push_back(replaced);
        NoteLastRequest({.displaces = true});
    }
    // The replaced item goes to the end and the equipped one leaves its place: equipping B from
    // [A, B, C] in place of X gives [A, C, X].
    std::erase(userInfo->items, itemInfo);
    RefreshInvenItemIdx();
    EventChangeItem.Raise(itemInfo);
    return slot;
}

int User::UnequipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo) {
    // Taken before attr->UnequipItem changes anything, so that it holds the state to go back to.
    const auto before = std::make_shared<ItemCheckpoint>(*this);
    // The room is tested first, so a full inventory leaves the character's equipment untouched.
    if (IsInventoryFull(*userInfo) || attr->UnequipItem(itemInfo, true) < 0) return -1;
    NoteLastRequest({before});
    // The size before the insertion is the new item's place: with 5 items it is 5.
    const auto position = static_cast<int>(userInfo->items.size());
    userInfo->items.push_back(itemInfo);
    RefreshInvenItemIdx();
    EventChangeItem.Raise(itemInfo);
    return position;
}

}  // namespace lantern
