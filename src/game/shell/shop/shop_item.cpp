/*
 * Fills a card from a table row and starts its purchase. Gem and cash products are handed to the
 * popup, while a video runs through here: the server is asked first, then the video plays, and a
 * second request books the reward. The wait panel stays open along that path and also serves as
 * the sign that a report is still expected.
 */
#include "game/shell/shop/shop_item.h"

#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/rules/time_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/services/interstitial_manager.h"
#include "game/profile/user.h"
#include "game/shell/shop/popup_buy_in_app.h"
#include "game/shell/shop/product_offer.h"

namespace lantern {
namespace {

using PriceType = ShopCsvData::PriceType;

constexpr const char* kTooEarly = "광고를 보려면 시간이 더 지나야 합니다.";

}  // namespace

REGISTER_COMPONENT(ShopItem);

void ShopItem::Awake() {
    buttonBuy->onClick.Add(this, &ShopItem::OnClickBuy);
}

void ShopItem::SetData(const ShopCsvData& data) {
    csvData_ = &data;
    // Forgets the seconds last shown; otherwise RefreshAdTime would skip the text when the new row
    // happens to have the same count.
    prevAdTime_ = kNoAdTime;
    textName->text = data.name;
    textDesc->text = ProductDescription(data);
    imageIcon->sprite = ProductIcon(data);
    // Cards are filled again and again, so this undoes an earlier SetComplete.
    buttonBuy->interactable = true;
    if (iconNotice) {
        iconNotice->SetActive(data.priceType == PriceType::ad ? User::instance->GetRemainRewardAdTime() < 1
                                                              : !data.weeklyLimit.empty());
    }

    imagePriceIcon->Owner().SetActive(data.priceType == PriceType::dia);
    switch (data.priceType) {
        case PriceType::dia: textPrice->text = GemPriceText(&data); break;
        case PriceType::cash: textPrice->text = CashPriceText(data); break;
        case PriceType::ad: RefreshAdTime(); break;
    }
}

void ShopItem::SetComplete() {
    buttonBuy->interactable = false;
    textPrice->text = "구입완료";
    imagePriceIcon->Owner().SetActive(false);
}

void ShopItem::RefreshAdTime() {
    if (!csvData_ || csvData_->priceType != PriceType::ad) return;
    const int seconds = User::instance->GetRemainRewardAdTime();
    // Runs on every frame but writes the text only when the second changes: 30 after 30 returns,
    // 29 after 30 is written.
    if (std::exchange(prevAdTime_, seconds) == seconds) return;
    textPrice->text = seconds <= 0 ? "광고보기" : "남은시간\n" + TimeHelper::GetTimeString(seconds);
}

void ShopItem::OnClickBuy() {
    if (!csvData_) return;
    if (csvData_->priceType == PriceType::ad) return StartRewardAd();
    popupBuyInApp->SetShopCsvData(*csvData_);
}

void ShopItem::StartRewardAd() {
    if (User::instance->GetRemainRewardAdTime() >= 1) return AlertUI::ShowAlert(kTooEarly);

    adProduct_ = csvData_;
    popupWaitPanel->Owner().SetActive(true);
    ServerAction("/checkRewardAd", {})
        .Toasts(kTooEarly, "광고 체크 실패 (연결이 원활하지 않습니다.): {}")
        .OnRefused([this](const Json& reply) {
            popupWaitPanel->SetOff();
            if (const Json* time = reply.Find("serverTime")) User::instance->SetServerTime(*time);
        })
        .OnFailed([this] { popupWaitPanel->SetOff(); })
        .Send(this, Json::Object(), [this](const Json&) {
            InterstitialManager::instance->ShowRewardAd(
                [self = Ref(this)](bool result) { self->RewardResultCallback(result); });
        });
}

void ShopItem::RewardResultCallback(bool result) {
    // After a good first report the second finds the request still running or the panel closed by
    // its reply. After a bad one it finds the panel closed.
    if (!popupWaitPanel->Owner().ActiveSelf() || rewardHttpWait_) return;
    if (!result) return popupWaitPanel->SetOff();

    rewardHttpWait_ = true;
    // Copied into the handler below, which runs after this function has returned.
    const std::string productId = adProduct_->productId;
    ServerAction("/buyProduct", "광고 보상 획득")
        .OnReply([this](const Json&) {
            // While this stays set, every further report is dropped, including that of the next
            // video.
            rewardHttpWait_ = false;
            popupWaitPanel->SetOff();
        })
        .Send(this, Json::Object({{"productId", productId}, {"useUp", false}}), [this, productId](const Json& reply) {
            // Has to precede RefreshAdTime, which then shows the new waiting time.
            if (const Json* time = reply.Find("lastRewardAdTime"))
                User::instance->SetLastRewardAdTime(FromJson<DateTime>(*time));
            User::instance->PurchaseProduct(productId);
            RefreshAdTime();
        });
}

}  // namespace lantern
