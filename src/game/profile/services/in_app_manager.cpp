/*
 * Carries store purchases from the order to the server's grant. A delivery is noted in
 * unconfirmed_, then goes to the buyer's callback or, without one, to the reserved list, which
 * Grant sends to the server. ConfirmPendingPurchase closes both paths. While a delivery is
 * unsettled, no new purchase can start.
 */
#include "game/profile/services/in_app_manager.h"

#include "engine/core/log.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(InAppManager);

void InAppManager::Awake() {
    // Once an initialized manager exists, a later one subscribes to nothing, so no delivery is
    // handled twice.
    if (instance && instance->IsInitialized()) return;
    instance = this;
    std::vector<std::string> productIds;
    for (const auto& [id, product] : ShopCsvData::dict) {
        if (product.priceType == ShopCsvData::PriceType::cash) productIds.push_back(id);
    }
    Store& store = *Platform::Current().store;
    // The handlers are added before Initialize, so that nothing it reports is missed.
    store.eventInitialized.Add(this, &InAppManager::OnInitialized);
    store.eventDelivered.Add(this, &InAppManager::OnPurchaseDelivered);
    store.eventFailed.Add(this, &InAppManager::OnPurchaseFailed);
    store.Initialize(productIds);
}

void InAppManager::OnInitialized(const std::vector<Store::Product>& products) {
    initialized_ = true;
    for (const auto& product : products) productDict_[product.id] = product;
}

std::string InAppManager::GetLocalizedPriceString(const std::string& productId, const std::string& defaultPrice) const {
    const Store::Product* product = productDict_.Find(productId);
    return product ? product->localizedPrice : defaultPrice;
}

void InAppManager::BuyProduct(const std::string& productId, SuccessCallback success, std::function<void()> fail) {
    const Store::Product* product = productDict_.Find(productId);
    // A refused call runs the `fail` it was given and leaves the stored callbacks of the earlier
    // purchase in place.
    if (purchaseInProgress_ || !unconfirmed_.empty() || !product || !product->available) {
        if (fail) fail();
        return;
    }
    successCallback_ = std::move(success);
    failCallback_ = std::move(fail);
    // Callbacks and flag are set before Buy, so an answer that comes within the call finds them
    // ready.
    purchaseInProgress_ = true;
    try {
        Platform::Current().store->Buy(productId);
    } catch (const std::exception& error) {
        LogWarning("the store could not sell {}: {}", productId, error.what());
        OnPurchaseFailed();
    }
}

void InAppManager::OnPurchaseFailed() {
    purchaseInProgress_ = false;
    // Runs a copy, since the callback may call BuyProduct and so replace failCallback_.
    if (const auto fail = failCallback_) fail();
}

void InAppManager::OnPurchaseDelivered(const Store::Purchase& purchase) {
    StartRoutine(TakeDelivery(purchase));
}

// Takes the purchase by value because the routine goes on in a later frame, when the caller's
// reference may no longer hold.
Routine InAppManager::TakeDelivery(Store::Purchase purchase) {
    if (ShopCsvData::dict.Contains(purchase.productId)) {
        // Must come before the callback, which may call ConfirmPendingPurchase at once and needs
        // to find the entry.
        unconfirmed_.push_back(purchase);
        if (const auto success = successCallback_) {
            // An exception in the callback is contained, so the flag below is still reset.
            Contain("a delivered purchase", [&] { success(purchase.productId, purchase.receipt); });
        } else {
            reservedPendingList_.push_back({purchase.productId, purchase.receipt});
        }
        co_await Wait::NextFrame();
        purchaseInProgress_ = false;
    } else {
        // A product missing from the shop table is never confirmed; it counts as a failed
        // purchase.
        OnPurchaseFailed();
    }
    if (processReservedPending_) ProcessReservedPending();
}

void InAppManager::ConfirmPendingPurchase(const std::string& productId, bool result) {
    const auto oldest = std::ranges::find(unconfirmed_, productId, &Store::Purchase::productId);
    if (oldest == unconfirmed_.end()) return;
    // Copied first, because erasing invalidates the iterator. The entry goes even when `result` is
    // false, which lets new purchases start again.
    const Store::Purchase purchase = *oldest;
    unconfirmed_.erase(oldest);
    // Should the store fail here, it delivers the purchase again and the server reports it as used.
    if (result) Contain("confirming a purchase", [&] { Platform::Current().store->Confirm(purchase); });
}

void InAppManager::ProcessReservedPending() {
    processReservedPending_ = true;
    // The list is emptied before the loop, so each entry is sent once even if this is called
    // again.
    for (const Pending& pending : std::exchange(reservedPendingList_, {})) Grant(pending);
}

void InAppManager::Grant(const Pending& pending) {
    const std::string& id = pending.productId;
    ServerAction("/buyProduct", "")
        .Toasts("", "")
        .OnRefused([this, id](const Json& reply) {
            // "alreadyUsed" means the receipt was granted before, so it is confirmed to end its
            // redelivery. After another refusal the store keeps it.
            ConfirmPendingPurchase(id, JSONObjectExtension::GetFieldString(reply, "failReason") == "alreadyUsed");
        })
        .OnFailed([this, id] { ConfirmPendingPurchase(id, false); })
        .Send(this, Json::Object({{"rawreceipt", pending.rawreceipt}, {"productId", id}}),
              [this, id](const Json& reply) {
                  // Confirmed last: if taking in the goods throws, OnFailed settles it with false
                  // and the store keeps the purchase.
                  User::instance->ReceiveGoods(reply);
                  User::instance->PurchaseProduct(id);
                  ConfirmPendingPurchase(id, true);
              });
}

void InAppManager::RestorePurchases() {
    if (initialized_) Platform::Current().store->RestoreTransactions();
}

}  // namespace lantern
