/*
 * Shows one item record in several panels with the price of each action. Upgrades go to the
 * profile; refining and enchanting check the funds and then ask the server through `Reroll`.
 * `TakeOptions` writes the reply into the same record and raises the change events, which lead
 * back to `Refresh`. While the popup is closed it holds no record, and those events pass it by.
 */
#include "game/equipment/items/popup_manage_item.h"

#include "engine/core/number_format.h"
#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/equipment/items/item.h"
#include "game/equipment/items/item_description.h"
#include "game/equipment/rules/item_prices.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupManageItem);

namespace {

/// Gives `item` the options that the server rolled. The record stays the same one, so this finds it
/// wherever it has been moved meanwhile, and upgrades that are still pending stay with it.
void TakeOptions(const Shared<ItemInfo>& item, const ItemInfo& rolled) {
    // The new state is built in a copy, because the record must keep its old values until they
    // have been taken off the wearer.
    const auto changed = MakeShared<ItemInfo>(*item);
    changed->attributes = rolled.attributes;
    changed->enchant = rolled.enchant;
    changed->enchantGrades = rolled.enchantGrades;
    changed->SetValues();

    User& user = *User::instance;
    const auto wearer =
        item->equippedMyCharacterIdx < 0 ? nullptr : user.GetAttributeContainerByIdx(item->equippedMyCharacterIdx);
    // Compares the record itself, not its contents: an item that the character no longer holds
    // gets its options without touching that character's attributes.
    const bool worn = wearer && wearer->characterInfo()->equippedItems.at(item->idx) == item;
    // The old attributes come off before the record is overwritten. If 5 strength becomes 8, the
    // wearer loses 5 and then gains 8; overwriting first would take off 8 and leave the total 5
    // too high.
    if (worn) wearer->SetItemAttributes(*item, false);
    *item = *changed;
    if (worn) {
        wearer->SetItemAttributes(*item, true);
        wearer->eventChangeItem.Raise(item);
    }
    user.EventChangeItem.Raise(item);
}

}  // namespace

void PopupManageItem::Awake() {
    buttonUpgrade->onClick.Add(this, &PopupManageItem::OnClickUpgrade);
    buttonModify->onClick.Add(this, &PopupManageItem::OnClickModify);
    buttonEnchant->onClick.Add(this, &PopupManageItem::OnClickEnchant);
    // There is no test for none here, so this popup needs all four toggles set.
    for (const auto& toggle : itemModifyDescription->Toggles())
        toggle->onValueChanged.Add(this, &PopupManageItem::RefreshModifyPrice);
    // The gold price is divided by this stat: a base price of 100 at a stat of 1.25 costs 80.
    User::instance->EventChangeUserStat.Add(this, [this](UserStat stat, double) {
        if (stat == UserStat::itemModifySale) RefreshModifyPrice();
    });
    User::instance->EventChangeItem.Add(this, &PopupManageItem::Refresh);
}

void PopupManageItem::OnEnable() {
    // Locks do not carry over from one opening to the next.
    for (const auto& toggle : itemModifyDescription->Toggles()) toggle->SetOn(false);
    BaseFrame::OnEnable();
}

void PopupManageItem::OnDisable() {
    currentItemInfo = nullptr;
    BaseFrame::OnDisable();
}

void PopupManageItem::SetItemInfo(Shared<ItemInfo> itemInfo) {
    currentItemInfo = std::move(itemInfo);
    // The record is set before the object is activated, and `Refresh` comes last, so that it
    // prices the locks as `OnEnable` left them.
    Owner().SetActive(currentItemInfo != nullptr);
    Refresh();
}

void PopupManageItem::Refresh() {
    if (!currentItemInfo) return;
    // Refining starts at grade 2, enchanting at grade 1.
    modifyObject->SetActive(currentItemInfo->grade > 1);
    enchantObject->SetActive(currentItemInfo->grade > 0);
    item->SetItemInfo(currentItemInfo);
    for (const auto& panel : {itemDescription, itemUpgradeDescription, itemModifyDescription, itemEnchantDescription}) {
        panel->SetItemInfo(currentItemInfo);
    }
    textUpgradePrice->text = NumberHelper::GetNumString(User::instance->GetItemUpgradePrice(*currentItemInfo, 0));
    textEnchantPrice->text = FormatGrouped(User::instance->GetEnchantPrice(*currentItemInfo));
    // Must follow the panels' update, which decides which lock toggles are active; the refine
    // button's state depends on that.
    RefreshModifyPrice();
}

bool PopupManageItem::AnyLocked() const {
    return std::ranges::any_of(itemModifyDescription->Toggles(), [](const auto& toggle) { return toggle->IsOn(); });
}

void PopupManageItem::RefreshModifyPrice() {
    if (!currentItemInfo) return;
    textModifyPrice->Owner().SetActive(!AnyLocked());
    textModifyDiaPrice->Owner().SetActive(AnyLocked());
    textModifyPrice->text = NumberHelper::GetNumString(User::instance->GetItemModifyPrice(*currentItemInfo));
    // The gem price does not depend on how many locks are set: at grade 3 it is 4 * 10 = 40 for
    // one lock or three.
    textModifyDiaPrice->text = FormatGrouped(ItemLockedModifyPrice(*currentItemInfo));
    // At least one stat that the item has must stay unlocked, or there is nothing to roll. Toggles
    // of absent stats are inactive and do not count: an item with strength and stamina only
    // disables the button once both are locked.
    buttonModify->interactable = std::ranges::any_of(itemModifyDescription->Toggles(), [](const auto& toggle) {
        return !toggle->IsOn() && toggle->Owner().ActiveSelf();
    });
}

void PopupManageItem::OnClickUpgrade() {
    if (currentItemInfo) User::instance->UpgradeItem(currentItemInfo);
}

void PopupManageItem::OnClickModify() {
    const User& user = *User::instance;
    // A single lock moves the whole price from gold to gems, so just one of the two funds is
    // checked.
    if (AnyLocked() && user.userInfo->dia < ItemLockedModifyPrice(*currentItemInfo))
        return AlertUI::ShowAlert("보석이 부족합니다.");
    if (!AnyLocked() && user.userInfo->GetGold() < user.GetItemModifyPrice(*currentItemInfo))
        return AlertUI::ShowAlert("골드가 부족합니다.");

    Json locks = Json::Object();
    for (int attribute = ToInt(AttributeType::strength); const auto& toggle : itemModifyDescription->Toggles()) {
        // The count moves on for unlocked toggles too, which keeps each name in step with its
        // toggle.
        const std::string name = EnumName(static_cast<AttributeType>(attribute++));
        if (toggle->IsOn()) locks.Set(name, true);
    }
    Reroll("/modifyItem", "제련", locks, "modifiedItem");
}

void PopupManageItem::OnClickEnchant() {
    const User& user = *User::instance;
    if (user.userInfo->dia < user.GetEnchantPrice(*currentItemInfo)) return AlertUI::ShowAlert("보석이 부족합니다.");
    Reroll("/enchantItem", "마법부여", Json::Object(), "enchantedItem");
}

void PopupManageItem::Reroll(const char* path, std::string_view name, const Json& extras, const char* replyKey) {
    Json body =
        Json::Object({{"myCharacterIdx", currentItemInfo->equippedMyCharacterIdx}, {"idx", currentItemInfo->idx}});
    for (const auto& [key, value] : extras.Members()) body.Set(key, value);
    // The reply goes to the record captured here, even if the popup has been closed or shows
    // another item by then. `replyKey` is captured as a bare pointer, so it must outlive the
    // request, as the callers' literals do.
    ServerAction(path, name).Send(this, std::move(body), [record = currentItemInfo, replyKey](const Json& reply) {
        TakeOptions(record, FromJson<ItemInfo>(reply.At(replyKey)));
    });
}

}  // namespace lantern
