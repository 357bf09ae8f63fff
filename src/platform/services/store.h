#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace lantern {

/// The store that sells consumable products for money. It delivers a purchase again at every start until the
/// game confirms it.
class Store {
public:
    struct Product {
        std::string id;
        std::string localizedPrice;
        bool available = true;
    };

    struct Purchase {
        std::string productId;
        std::string transactionId;
        /// The proof of payment, for the game server.
        std::string receipt;
    };

    virtual ~Store() = default;

    /// With the declared products that the store knows. It never comes when the store cannot be reached.
    Event<const std::vector<Product>&> eventInitialized;
    Event<const Purchase&> eventDelivered;
    /// The player cancelled, or the payment failed.
    Event<> eventFailed;

    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual void Confirm(const Purchase& purchase) = 0;
    /// Only some stores restore purchases on request.
    virtual void RestoreTransactions() {}
};

}  // namespace lantern
