// Upgrading, selling and inheriting. Each shows its outcome at once, books its price as pending until the reply
// brings the server's totals, and is taken back when the server refuses.

#include <algorithm>

#include "engine/core/json.h"
#include "game/character/attribute_container.h"
#include "game/equipment/item_checkpoint.h"
#include "game/equipment/rules/item_prices.h"
#include "game/equipment/waiting_item_requests.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// An owner below 0 means that the position counts in the inventory; otherwise it belongs to that
// character's equipment.
Json ItemAddress(int owner, int position) {
    return Json::Object({{"myCharacterIdx", owner}, {"idx", position}});
}

// A negative amount takes gold off the pending sum. The sum changes before the event, so listeners
// get the new total.
void AddPendingGold(User& user, double gold) {
    user.userInfo->goldForSync += gold;
    user.EventChangeGold.Raise(user.userInfo->GetGold());
}

void AddPendingIngots(User& user, double ingots) {
    // A sale that brings no ingots raises no ingot event.
    if (ingots == 0) return;
    user.userInfo->ingotForSync += ingots;
    user.EventChangeIngot.Raise(user.userInfo->GetIngot());
}

/// Books what a sale brings, and gives the handler that clears it again.
ServerAction::Handler BookProceeds(User& user, double gold, double ingots) {
    AddPendingGold(user, gold);
    AddPendingIngots(user, ingots);
    // Keeps the amounts by value, so each trade clears exactly what it booked even when several
    // overlap. A sale for 100 gold adds 100 now, and the handler adds -100.
    return [&user, gold, ingots](const Json&) {
        AddPendingGold(user, -gold);
        AddPendingIngots(user, -ingots);
    };
}

}  // namespace

void User::UpgradeItem(Shared<ItemInfo> itemInfo) {
    const double price = ItemUpgradePrice(*itemInfo);
    if (userInfo->GetIngot() < price) return AlertUI::ShowAlert("강화석이 부족합니다.");

    // Used with 1 for the upgrade and with -1 to take it back, so both ways raise the event.
    const auto addUpgrade = [this, itemInfo](int count) {
        itemInfo->AddUpgrade(count);
        EventChangeItem.Raise(itemInfo);
    };
    const auto before = std::make_shared<ItemCheckpoint>(*this);
    // The price is booked as a negative amount: for 30 ingots, -30 now and +30 in the reply
    // handler. The checkpoint above has to come before this and the upgrade.
    AddPendingIngots(*this, -price);
    addUpgrade(1);
    ServerAction("/upgradeItem", "장비 강화")
        .OnReply([this, price](const Json&) { AddPendingIngots(*this, price); })
        .OnRefused([addUpgrade, before](const Json& refusal) {
            // A waiting inheritance has counted on this upgrade.
            if (IsRequestWaiting("/inheritItem")) before->Restore(refusal);
            // Runs whether or not the checkpoint was restored.
            addUpgrade(-1);
        })
        .Send(this, ItemAddress(itemInfo->equippedMyCharacterIdx, itemInfo->idx));
    // Stands after Send, so that the checkpoint is noted for this request and not for the one
    // before it.
    NoteLastRequest({before});
}

void User::SellItem(Shared<ItemInfo> itemInfo) {
    // Owner and position are read before the item is taken out, because the request must name the
    // place where it was.
    const int owner = itemInfo->equippedMyCharacterIdx;
    const int position = itemInfo->idx;
    const auto before = std::make_shared<ItemCheckpoint>(*this);
    // Both branches tell whether the item was really there: one by the count erased, the other by
    // a slot that is not negative.
    const bool taken = owner < 0 ? std::erase(userInfo->items, itemInfo) > 0
                                 : GetAttributeContainerByIdx(owner)->UnequipItem(itemInfo, false) >= 0;
    // The position of a record that is gone already names some other item.
    if (!taken) return;
    // Closes the gap at once, so that the next request sends positions counted without this item.
    RefreshInvenItemIdx();

    const auto clearProceeds = BookProceeds(*this, GetSellPrice(*itemInfo), GetSellIngotPrice(*itemInfo));
    EventChangeItem.Raise(itemInfo);
    ServerAction("/sellItem", "장비 판매")
        .OnReply(clearProceeds)
        .OnRefused([=, this](const Json& refusal) {
            // The state is put back before the event, so listeners see the item in its old place.
            before->Restore(refusal);
            EventChangeItem.Raise(itemInfo);
        })
        .Send(this, ItemAddress(owner, position));
    NoteLastRequest({before});
}

int User::InheritEquipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo) {
    // Only works on an occupied slot, since the upgrades come from the item that is replaced. This
    // returns before anything has changed.
    if (!attr->characterInfo()->equippedItems.at(itemInfo->equipIdx)) return kNothingToInherit;
    const int position = itemInfo->idx;
    const auto before = std::make_shared<ItemCheckpoint>(*this);
    Shared<ItemInfo> replaced;
    // The false goes with the request sent below, as in SellItem; User::EquipItem and
    // User::UnequipItem pass true and send none themselves.
    const int slot = attr->EquipItem(itemInfo, replaced, false);
    if (slot < 0) return slot;

    // Worked out before AddUpgrade below, while itemInfo still has its own upgrades.
    const Inheritance inheritance = InheritUpgrades(*replaced, *itemInfo);
    // The replaced item counts as sold: its price and the ingots left over are booked, and unlike
    // in EquipItem it does not return to the inventory.
    const auto clearProceeds = BookProceeds(*this, GetSellPrice(*replaced), inheritance.ingotsLeft);
    if (inheritance.upgrades > 0) itemInfo->AddUpgrade(inheritance.upgrades);
    std::erase(userInfo->items, itemInfo);
    RefreshInvenItemIdx();
    EventChangeItem.Raise(itemInfo);

    ServerAction("/inheritItem", "장비 계승 장착")
        .OnReply(clearProceeds)
        .OnRefused([=, this](const Json& refusal) {
            before->Restore(refusal);
            // The upgrades were added to the record itself after the checkpoint, so the same count
            // is taken off here.
            itemInfo->AddUpgrade(-inheritance.upgrades);
            EventChangeItem.Raise(itemInfo);
        })
        .Send(this, ItemAddress(attr->myCharacterIdx, position));
    NoteLastRequest({before});
    return slot;
}

}  // namespace lantern
