/*
 * Trades shop tickets for a new stock. SetPrice stores the price that the text shows, the ticket
 * check uses and the request sends, so the three cannot differ. The handler replaces the stock
 * through User::SetShopItems, whose event refills the shop's cells, and then closes the popup.
 */
#include "game/equipment/shop/popup_refresh_item_shop.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/equipment/shop/popup_buy_item.h"
#include "game/equipment/shop/shop_request.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupRefreshItemShop);

void PopupRefreshItemShop::Start() {
    buttonRefresh->onClick.Add(this, &PopupRefreshItemShop::OnClickRefresh);
    buttonCancel->onClick.Add(this, &PopupRefreshItemShop::OnClickCancel);
}

void PopupRefreshItemShop::SetPrice(int tickets) {
    price = tickets;
    textRefreshPrice->text = std::to_string(price);
}

void PopupRefreshItemShop::OnClickRefresh() {
    if (User::instance->userInfo->itemShopTicket < price) return AlertUI::ShowAlert("장비상점 티켓이 부족합니다.");
    // Closes the purchase popup first, so that no row of the old stock stays open behind the
    // request.
    popupBuyItem->OnClickCancel();
    // Until the new stock is here, a row that is picked names a different item on the server.
    ShopRequest("/refreshItemShop", {buttonRefresh, buttonCancel, popupBuyItem->buttonBuy})
        .Send(this, Json::Object({{"price", price}}), [this](const Json& reply) {
            User::instance->SetShopItems(reply.At("shopItems"));
            OnClickCancel();
        });
}

}  // namespace lantern
