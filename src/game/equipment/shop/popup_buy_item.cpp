/*
 * Shows one row of the shop's stock with its price and sends the purchase. currentItemInfo says
 * which row is open and is null while the popup is closed by a cancel. A purchase is checked here
 * first, and the gold is not touched in this code. The handler puts the bought items in the
 * inventory, replaces the stock and closes the popup.
 */
#include "game/equipment/shop/popup_buy_item.h"

#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/equipment/items/item.h"
#include "game/equipment/items/item_description.h"
#include "game/equipment/shop/shop_request.h"
#include "game/equipment/waiting_item_requests.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupBuyItem);

void PopupBuyItem::Start() {
    buttonBuy->onClick.Add(this, &PopupBuyItem::OnClickBuy);
    buttonCancel->onClick.Add(this, &PopupBuyItem::OnClickCancel);
}

void PopupBuyItem::SetItemInfo(Shared<ItemInfo> itemInfo) {
    // Compares the pointers, not the contents, so two equal items in different rows count as
    // different.
    if (itemInfo == currentItemInfo) return OnClickCancel();
    Owner().SetActive(true);
    currentItemInfo = std::move(itemInfo);
    item->SetItemInfo(currentItemInfo);
    itemDescription->SetItemInfo(currentItemInfo);
    textBuyPrice->text = NumberHelper::GetNumString(User::instance->GetBuyPrice(*currentItemInfo));
}

void PopupBuyItem::OnClickCancel() {
    Owner().SetActive(false);
    // Without this, picking the same row again would count as a second pick and would not open the
    // popup.
    currentItemInfo = nullptr;
}

void PopupBuyItem::OnClickBuy() {
    // A refresh locks the button, but the reply to an earlier purchase unlocks it again.
    if (!currentItemInfo || IsRequestWaiting("/refreshItemShop")) return;
    User& user = *User::instance;
    if (user.GetBuyPrice(*currentItemInfo) > user.userInfo->GetGold()) return AlertUI::ShowAlert("골드가 부족합니다.");
    // An inventory that holds exactly MaxItemCount items is already full.
    if (std::ssize(user.userInfo->items) >= GameConst::MaxItemCount)
        return AlertUI::ShowAlert("인벤토리에 빈칸이 부족합니다.");
    if (currentItemInfo->level < 1) return;

    // This idx is the row's position in the stock, as numbered by User::SetShopItems.
    const Json body = Json::Object({{"idx", currentItemInfo->idx}});
    ShopRequest("/buyItem", {buttonBuy, buttonCancel}).Send(this, body, [this, &user](const Json& reply) {
        for (const auto& bought : FromJson<std::vector<Shared<ItemInfo>>>(reply.At("addItems"))) {
            // Comes before AddItem, which can raise EventChangeItem to listeners that read the
            // item.
            bought->SetValues();
            user.AddItem(bought);
        }
        user.SetShopItems(reply.At("shopItems"));
        OnClickCancel();
    });
}

}  // namespace lantern
