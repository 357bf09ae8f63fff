/*
 * Works out which shop dots to show by going through the whole table again, at the start and after
 * each purchase or attendance event. Products that are not on sale are passed over.
 */
#include "game/shell/shop/shop_notice.h"

#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/user.h"
#include "game/shell/rules/product_prices.h"
#include "game/shell/shop/product_offer.h"

namespace lantern {

REGISTER_COMPONENT(ShopNotice);

void ShopNotice::Awake() {
    User::instance->EventPurchaseProduct.Add(this, [this](const auto&, int) { RefreshNotice(); });
    User::instance->eventAttendance.Add(this, &ShopNotice::RefreshNotice);
    RefreshNotice();
}

void ShopNotice::RefreshNotice() {
    const User& user = *User::instance;
    const DateTime now = user.GetModServerTime();
    bool event = false;
    bool weekly = false;
    bool ad = false;
    // The weekly and video flags gather over the rows, so one match is enough. The event flag is
    // overwritten: an open event followed by one bought up to its limit leaves it false.
    for (const auto& [id, product] : ShopCsvData::dict) {
        if (!IsOnSale(product, now)) continue;
        if (product.priceType == ShopCsvData::PriceType::ad) {
            ad |= user.GetRemainRewardAdTime() < 1;
        } else {
            weekly |= IsOfferOfTheDay(product, now);
        }
        // The last event in the table is the current one, and it alone counts.
        if (product.eventNotice) event = user.GetPurchasedProductCount(id) < product.limitCount;
    }
    noticeButton->SetActive(event || weekly || ad);
    noticeEventProduct->SetActive(event);
    noticeWeekly->SetActive(weekly);
    noticeAd->SetActive(ad);
}

}  // namespace lantern
