/*
 * Confirms and carries out the purchase of one shop product. SetShopCsvData fills the popup and
 * keeps the product for OnConfirm, which checks the inventory and then takes one of two ways: a
 * cash product goes through the store first, a gem product straight on. Both meet in
 * OnSuccessPurchase, where the server grants the goods, the profile is updated and the success
 * callback runs. The buttons are locked from the start of a purchase until the store fails or the
 * server replies.
 */
#include "game/shell/shop/popup_buy_in_app.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/text_reward.h"
#include "game/profile/server_action.h"
#include "game/profile/services/in_app_manager.h"
#include "game/profile/user.h"
#include "game/shell/rules/product_prices.h"
#include "game/shell/shop/product_offer.h"

namespace lantern {
namespace {

using PriceType = ShopCsvData::PriceType;

// Only item rewards are counted. An amount of 2.9 adds 2, and reaching MaxItemCount exactly still
// fits.
bool FitsInventory(const ShopCsvData& product) {
    double count = static_cast<double>(User::instance->userInfo->items.size());
    for (const TOLReward& reward : product.rewards) {
        if (reward.type == TOLReward::Type::item) count += std::trunc(reward.amount);
    }
    return count <= GameConst::MaxItemCount;
}

}  // namespace

REGISTER_COMPONENT(PopupBuyInApp);

void PopupBuyInApp::Awake() {
    if (buttonConfirmUpLevel) buttonConfirmUpLevel->onClick.Add(this, &PopupBuyInApp::OnClickConfirmUp);
}

void PopupBuyInApp::SetShopCsvData(const ShopCsvData& data, Delegate<void()> successCallback) {
    // The address is kept, not a copy, so the product must outlive its use by this popup.
    currentData_ = &data;
    successCallback_ = std::move(successCallback);
    textTitle->text = data.name;
    if (textDesc) textDesc->text = ProductDescription(data);
    textDescSub->text = ProductSubDescription(data);
    // Must follow the assignment of currentData_, which ShowLevelChoice reads.
    ShowLevelChoice(textDesc && HasLevelRange(data));

    const bool cash = data.priceType == PriceType::cash;
    textPrice->Owner().SetActive(cash);
    textPriceDia->Owner().SetActive(!cash);
    if (cash) {
        textPrice->text = CashPriceText(data);
    } else {
        textPriceDia->text = GemPriceText(&data);
    }
    if (cashAlert) cashAlert->SetActive(cash);

    // A period of 30 gives x30, and one below 1 gives no suffix.
    const std::string days = data.period >= 1 ? fmt::format("x{}", data.period) : "";
    for (std::size_t index = 0; index < std::min(rewards.size(), data.rewards.size()); ++index) {
        rewards[index]->SetReward(&data.rewards[index], 1, days);
        // An empty widget would push the others off centre.
        rewards[index]->Owner().SetActive(data.rewards[index].type != TOLReward::Type::none);
    }
    if (imageIcon) imageIcon->sprite = ProductIcon(data);
    Owner().SetActive(true);
}

void PopupBuyInApp::ShowLevelChoice(bool shown) {
    if (buttonConfirmUpLevel) buttonConfirmUpLevel->Owner().SetActive(shown);
    if (textConfirm) textConfirm->Owner().SetActive(!shown);
    if (textConfirmDownLevel) textConfirmDownLevel->Owner().SetActive(shown);
    if (!shown) return;

    // With a best character at level 13, BoxLevel gives 10 and the buttons offer 10 and 15.
    const int level = BoxLevel(*User::instance->userInfo);
    if (textConfirmDownLevel) textConfirmDownLevel->text = fmt::format("{}레벨로 구입", level);
    if (textConfirmDownUp) textConfirmDownUp->text = fmt::format("{}레벨로 구입", level + kBoxLevelStep);
    if (textPriceUp) textPriceUp->text = CashPriceText(*currentData_);
    // Both levels cost the same, so a gem product shows its gems on both buttons.
    if (!textPriceUpDia) return;
    const bool gems = currentData_->priceType != PriceType::cash;
    textPriceUpDia->Owner().SetActive(gems);
    if (textPriceUp) textPriceUp->Owner().SetActive(!gems);
    if (gems) textPriceUpDia->text = GemPriceText(currentData_);
}

void PopupBuyInApp::OnConfirm(bool up) {
    if (!currentData_) return;
    const ShopCsvData& product = *currentData_;
    // Remembered in the popup because a cash purchase reaches OnSuccessPurchase later, through the
    // store's callback.
    useUp_ = up;
    // Checked before any payment, so that the player does not pay for items that have no room.
    if (!FitsInventory(product)) return AlertUI::ShowAlert("인벤토리에 빈칸이 부족합니다.");

    if (product.priceType == PriceType::cash) {
        SetLocked(true);
        InAppManager::instance->BuyProduct(
            product.productId,
            [self = Ref(this)](const std::string& productId, const std::string& rawreceipt) {
                self->OnSuccessPurchase(productId, rawreceipt);
            },
            [self = Ref(this)] { self->OnFailPurchase(); });
    } else if (product.priceType == PriceType::dia) {
        if (User::instance->userInfo->clearedStageNum < kGemShopStage)
            return AlertUI::ShowAlert("스테이지 2에서 승리해야 구입할 수 있습니다.");
        if (!CheckGemPurchase(product)) return;
        SetLocked(true);
        // No store takes part, so there is no receipt to send or to settle.
        OnSuccessPurchase(product.productId, std::nullopt);
    }
}

// For a cash product the store has reported success by now, but the goods come only with the
// server's reply.
void PopupBuyInApp::OnSuccessPurchase(const std::string& productId, const std::optional<std::string>& rawreceipt) {
    Json body = Json::Object({{"productId", productId}});
    if (rawreceipt) body.Set("rawreceipt", *rawreceipt);
    body.Set("useUp", useUp_);

    // A purchase that the store keeps is delivered again at the next start.
    const auto settleWithStore = [productId, fromStore = rawreceipt.has_value()](bool granted) {
        if (fromStore) InAppManager::instance->ConfirmPendingPurchase(productId, granted);
    };
    ServerAction("/buyProduct", "구입")
        .OnReply([this](const Json&) { SetLocked(false); })
        .OnRefused([settleWithStore](const Json& reply) {
            // A receipt that the server has already used counts as granted, so the store can close
            // the purchase; after another refusal it is reported as not granted.
            settleWithStore(JSONObjectExtension::GetFieldString(reply, "failReason") == "alreadyUsed");
        })
        .OnFailed([settleWithStore] { settleWithStore(false); })
        .Send(this, std::move(body), [this, productId, settleWithStore](const Json& reply) {
            User::instance->ReceiveGoods(reply);
            User::instance->PurchaseProduct(productId);
            Owner().SetActive(false);
            // Reported after the goods are in the profile, so a purchase is not closed before they
            // arrive.
            settleWithStore(true);
            // Emptied before the call, so the callback runs once and may set up a new purchase
            // here.
            std::exchange(successCallback_, {})();
        });
}

void PopupBuyInApp::OnFailPurchase() {
    SetLocked(false);
    AlertUI::ShowAlert("구입이 실패하였습니다.");
}

void PopupBuyInApp::SetLocked(bool locked) const {
    auto buttons = Buttons();
    // Added by hand and optional, hence the null check below.
    buttons.push_back(buttonConfirmUpLevel);
    for (const auto& button : buttons) {
        if (button) button->interactable = !locked;
    }
}

}  // namespace lantern
