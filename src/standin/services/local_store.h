#pragma once

#include "engine/core/json.h"
#include "platform/services/store.h"

namespace lantern::standin {

/// A store in which no money moves. It sells the shop table's products on a sheet that can be confirmed or
/// cancelled, and keeps each purchase in a file until the game confirms it.
class LocalStore : public Store {
public:
    explicit LocalStore(std::string file);

    void Initialize(const std::vector<std::string>& productIds) override;
    void Buy(const std::string& productId) override;
    void Confirm(const Purchase& purchase) override;

private:
    void Sell(const std::string& productId);
    void Deliver(const std::string& transactionId, const std::string& productId);

    std::string file_;
    /// From transaction to product.
    Json unconfirmed_;
};

}  // namespace lantern::standin
