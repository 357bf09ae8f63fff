/*
 * Shows the equipment shop's stock in a row of cells and opens the purchase popup on the cell that
 * is picked. Awake gathers the cells and subscribes to the profile, the battles and the dungeons;
 * a new stock or a changed sale stat then refills the cells through SetItemShopItems. The expand
 * button flips expanded_, and the animator, the arrow and the refresh price all follow from that
 * flip. Both buttons stay closed to players who have not cleared enough stages.
 */
#include "game/equipment/shop/item_shop_frame.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/equipment/items/item.h"
#include "game/equipment/rules/item_shop_rules.h"
#include "game/equipment/shop/popup_buy_item.h"
#include "game/equipment/shop/popup_refresh_item_shop.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(ItemShopFrame);

void ItemShopFrame::Awake() {
    items = itemsParent->GetComponentsInChildren<Item>();
    // The order of the two groups decides which row a cell shows. With 4 normal cells, row 4 of
    // the stock goes to the first expanded one.
    std::ranges::move(itemExpandsParent->GetComponentsInChildren<Item>(), std::back_inserter(items));
    for (const auto& cell : items) {
        cell->eventSelectItem.Add(this,
                                  [this](const Ref<Item>& picked) { popupBuyItem->SetItemInfo(picked->itemInfo); });
    }
    buttonExpand->onClick.Add(this, &ItemShopFrame::OnClickExpand);
    buttonRefresh->onClick.Add(this, &ItemShopFrame::OnClickRefresh);

    User& user = *User::instance;
    user.eventChangeItemShopItems.Add(this, [this] {
        // The row on show has gone with the old stock.
        popupBuyItem->OnClickCancel();
        SetItemShopItems();
    });
    // Other stats leave the cells alone; this one makes them take their records again.
    user.EventChangeUserStat.Add(this, [this](UserStat stat, double) {
        if (stat == UserStat::itemPriceSale) SetItemShopItems();
    });
    user.EventPurchaseProduct.Add(this, &ItemShopFrame::RefreshExpandButton);

    const auto hide = [this] { Owner().SetActive(false); };
    const auto show = [this] { Owner().SetActive(true); };
    BattleSystem::instance->eventStartBattle.Add(this, hide);
    BattleSystem::instance->eventEndBattle.Add(this, show);
    DungeonSystem::instance->eventStartDungeon.Add(this, hide);
    DungeonSystem::instance->eventEndDungeon.Add(this, show);

    SetItemShopItems();
    RefreshExpandButton();
}

void ItemShopFrame::OnEnable() {
    // Showing the frame again after a battle or dungeon comes through here, which puts the
    // expanded state back.
    animator->SetBool("On", expanded_);
}

void ItemShopFrame::SetItemShopItems() {
    const auto& stock = User::instance->userInfo->shopItems;
    // Cells past the end of the stock, and rows below level 1, are set to null. With 8 cells and 5
    // rows, cells 5 to 7 are empty. The size test has to come first, as it guards the index.
    for (std::size_t row = 0; row < items.size(); ++row)
        items[row]->SetItemInfo(row < stock.size() && stock[row]->level >= 1 ? stock[row] : nullptr);
}

void ItemShopFrame::RefreshExpandButton() {
    buttonExpand->Owner().SetActive(User::instance->GetPurchasedProductCount(kItemShopExpansion) > 0);
}

void ItemShopFrame::OnClickExpand() {
    if (User::instance->userInfo->clearedStageNum < kItemShopOpenStage) {
        return AlertUI::ShowAlert("스테이지 4에서 승리해야 대량 장비상점을 열 수 있습니다.");
    }
    expanded_ = !expanded_;
    animator->SetBool("On", expanded_);
    // The flip is relative to the present scale: an x of 1 becomes -1, and the next toggle makes
    // it 1 again. It must therefore run exactly once for each change of expanded_.
    imageExpand->SetLocalScale(imageExpand->LocalScale() * Vec3(-1, 1, 1));
    // The refresh popup both shows and sends this number, so it has to change together with
    // expanded_.
    popupRefreshItemShop->SetPrice(expanded_ ? kLargeRefreshTickets : kRefreshTickets);
}

void ItemShopFrame::OnClickRefresh() {
    if (User::instance->userInfo->clearedStageNum < kItemShopOpenStage) {
        return AlertUI::ShowAlert("스테이지 4에서 승리해야 장비상점 새로 고침이 가능합니다.");
    }
    popupItemShopScroll->SetActive(!popupItemShopScroll->ActiveSelf());
}

}  // namespace lantern
