/*
 * Sells products through a sheet and tracks each sale until it is confirmed. `Buy` leads to
 * `Sell`, which records the sale and delivers it; `Confirm` removes the record. Sales still on
 * record when the store is built are delivered again by `Initialize`, so the game can see one
 * transaction more than once.
 */
#include "standin/services/local_store.h"

#include "engine/core/crypto.h"
#include "engine/core/number_format.h"
#include "engine/scene/scene.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "platform/files.h"
#include "standin/services/saved_file.h"
#include "standin/services/sheet.h"

namespace lantern::standin {
namespace {

std::string PriceOf(const ShopCsvData& product) {
    return FormatGrouped(product.intPrices.at(0)) + "원";
}

}  // namespace

LocalStore::LocalStore(std::string file) : file_(std::move(file)), unconfirmed_(ReadSavedFile(file_)) {}

void LocalStore::Initialize(const std::vector<std::string>& productIds) {
    std::vector<Product> products;
    for (const auto& id : productIds) products.push_back({id, PriceOf(ShopCsvData::dict.At(id))});
    // Works on a copy, since a listener may call `Confirm` during the loop and erase from
    // `unconfirmed_`. Products are announced before any leftover purchase is delivered.
    Scene::Current().Post([this, products, leftOver = unconfirmed_] {
        eventInitialized.Raise(products);
        for (const auto& [transactionId, productId] : leftOver.Members()) Deliver(transactionId, productId.AsString());
    });
}

void LocalStore::Buy(const std::string& productId) {
    const ShopCsvData& product = ShopCsvData::dict.At(productId);
    Sheet::Show({.title = "테스트 결제",
                 .body = fmt::format("{}\n<color=#ffd479>{}</color>\n\n실제로 결제되지 않습니다.", product.name,
                                     PriceOf(product)),
                 .confirm = "테스트 구매",
                 .cancel = "구매 취소",
                 .onAnswer = [this, productId](bool confirmed) {
                     // Cancelling and a sale that could not be completed both end in the same
                     // event.
                     if (!confirmed || !Contain("the test purchase", [&] { Sell(productId); })) eventFailed.Raise();
                 }});
}

void LocalStore::Sell(const std::string& productId) {
    // Twelve random bytes give 24 hex digits, which keeps sales of the same product apart.
    const std::string transactionId = EncodeHex(RandomBytes(12));
    // On disk before the game hears of it, so that it survives a crash.
    WriteFileAtomically(file_, unconfirmed_.Set(transactionId, productId).Dump());
    Deliver(transactionId, productId);
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& productId) {
    eventDelivered.Raise({productId, transactionId, fmt::format("test:{}:{}", productId, transactionId)});
}

void LocalStore::Confirm(const Purchase& purchase) {
    // From here on the purchase is not delivered again at the next start.
    unconfirmed_.Erase(purchase.transactionId);
    WriteFileAtomically(file_, unconfirmed_.Dump());
}

}  // namespace lantern::standin
