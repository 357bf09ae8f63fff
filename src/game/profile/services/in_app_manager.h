#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "platform/services/store.h"

namespace lantern {

/// Sells the cash products through the store. A delivered purchase stays unconfirmed until the game server has
/// granted it, so one that is interrupted comes back at the next start and is granted after that login.
class InAppManager : public Component {
public:
    using SuccessCallback = std::function<void(const std::string& productId, const std::string& rawreceipt)>;

    static inline Ref<InAppManager> instance;
    FIELDS(InAppManager, Component)

    bool IsInitialized() const { return initialized_; }
    std::string GetLocalizedPriceString(const std::string& productId, const std::string& defaultPrice) const;

    /// `success` must have the server grant the receipt and then call `ConfirmPendingPurchase`. Both callbacks stay
    /// in force for later deliveries.
    void BuyProduct(const std::string& productId, SuccessCallback success, std::function<void()> fail);
    /// Settles the oldest delivery of that product. With false the store keeps it and delivers it again next time.
    void ConfirmPendingPurchase(const std::string& productId, bool result);
    /// Has the server grant the purchases that nobody was waiting for, now and from now on.
    void ProcessReservedPending();
    void RestorePurchases();

private:
    struct Pending {
        std::string productId;
        std::string rawreceipt;
    };

    void Awake() override;

    void OnInitialized(const std::vector<Store::Product>& products);
    void OnPurchaseDelivered(const Store::Purchase& purchase);
    void OnPurchaseFailed();
    Routine TakeDelivery(Store::Purchase purchase);
    void Grant(const Pending& pending);

    bool initialized_ = false;
    bool purchaseInProgress_ = false;
    OrderedMap<std::string, Store::Product> productDict_;
    SuccessCallback successCallback_;
    std::function<void()> failCallback_;
    std::vector<Pending> reservedPendingList_;
    bool processReservedPending_ = false;
    /// Delivered and not settled yet, oldest first.
    std::deque<Store::Purchase> unconfirmed_;
};

}  // namespace lantern
