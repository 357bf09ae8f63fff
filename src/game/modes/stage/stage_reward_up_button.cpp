/*
 * Sells one reward's boost for gems and switches between its price and a running label. Awake
 * looks up the product by the type, then refreshes on game start and after each victory, as
 * victories use the boost up. A purchase goes through the popup, which is given the same refresh
 * as its callback.
 */
#include "game/modes/stage/stage_reward_up_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/rules/stage_rewards.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"
#include "game/shell/shop/popup_buy_in_app.h"
#include "game/shell/shop/product_offer.h"

namespace lantern {

REGISTER_COMPONENT(StageRewardUpButton);

void StageRewardUpButton::Awake() {
    shopData_ = FindPricedProduct(ShopId());
    buttonBuy->onClick.Add(this, &StageRewardUpButton::OnClickBuy);
    RefreshPriceText();
    User::instance->eventStartGame.Add(this, &StageRewardUpButton::RefreshPriceText);
    StageSystem::instance->eventClearStage.Add(this, &StageRewardUpButton::RefreshPriceText);
}

// For gold the key is "gold_reward_up_count", the same one that RewardUpCounter builds and
// ShowVictory lowers. The two spellings must stay equal.
bool StageRewardUpButton::IsBoosting() const {
    return User::instance->GetPeriodProduct(ShopId() + "_count") > 0;
}

void StageRewardUpButton::RefreshPriceText() {
    textIng->Owner().SetActive(IsBoosting());
    textPrice->Owner().SetActive(!IsBoosting());
    textPrice->text = GemPriceText(shopData_);
}

void StageRewardUpButton::OnClickBuy() {
    // Without a priced product there is nothing to sell, and the code below dereferences the
    // pointer.
    if (!shopData_) return;
    if (IsBoosting()) return AlertUI::ShowAlert("이미 적용중입니다.");
    if (User::instance->userInfo->clearedStageNum < kRewardUpOpenStage)
        return AlertUI::ShowAlert("스테이지 3에서 승리해야 구입할 수 있습니다.");
    if (CheckGemPurchase(*shopData_))
        popupBuyInApp->SetShopCsvData(*shopData_, {this, &StageRewardUpButton::RefreshPriceText});
}

}  // namespace lantern
