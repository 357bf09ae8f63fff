/*
 * Offers the ticket pack at the price for the next purchase of the day. Awake looks the pack up
 * once and keeps shopData null if it cannot be sold, which the price text and the buy button both
 * test. A click checks the stage and the gems, then leaves the purchase itself to popupBuyInApp.
 */
#include "game/equipment/shop/popup_buy_item_shop_ticket.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"
#include "game/shell/shop/popup_buy_in_app.h"

namespace lantern {

REGISTER_COMPONENT(PopupBuyItemShopTicket);

void PopupBuyItemShopTicket::Awake() {
    shopData = ShopCsvData::dict.Find("itemShopTicket_pack");
    // NextPrice needs at least one price, since its upper bound is the size minus 1.
    if (shopData && shopData->intPrices.empty()) shopData = nullptr;
    buttonBuy->onClick.Add(this, &PopupBuyItemShopTicket::OnClickBuy);
    buttonCancel->onClick.Add(this, [this] { Owner().Parent()->SetActive(false); });
}

int PopupBuyItemShopTicket::BoughtToday() const {
    return User::instance->GetPeriodProduct(shopData->productId);
}

int PopupBuyItemShopTicket::NextPrice() const {
    // With three prices, a count of 0 takes the first, and counts of 2 or more take the last.
    return shopData->intPrices[std::clamp(BoughtToday(), 0, static_cast<int>(shopData->intPrices.size()) - 1)];
}

void PopupBuyItemShopTicket::RefreshPriceText() {
    // A dayLimit of 0 or less means no limit. The null test comes first because BoughtToday reads
    // shopData.
    const bool soldOut = !shopData || (shopData->dayLimit > 0 && BoughtToday() >= shopData->dayLimit);
    textPrice->text = soldOut ? "-" : FormatGrouped(NextPrice());
}

void PopupBuyItemShopTicket::OnClickBuy() {
    constexpr int kOpenStage = 6;
    if (!shopData) return;
    const UserInfo& info = *User::instance->userInfo;
    if (info.clearedStageNum < kOpenStage) return AlertUI::ShowAlert("스테이지 6에서 승리해야 구입할 수 있습니다.");
    if (info.dia < NextPrice()) return AlertUI::ShowAlert("보석이 부족합니다.");
    popupBuyInApp->SetShopCsvData(*shopData, {this, &PopupBuyItemShopTicket::RefreshPriceText});
}

}  // namespace lantern
