/*
 * Works out shop availability, gem prices and box levels from the product table and the user's
 * record.
 */
#include "game/shell/rules/product_prices.h"

#include <algorithm>

#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/rules/user_info.h"

namespace lantern {

bool IsOnSale(const ShopCsvData& product, DateTime now) {
    // An unreadable fromDate therefore sets no lower limit, while an unreadable untilDate ends the
    // sale.
    const auto bound = [](const std::string& text) { return DateTime::TryParse(text).value_or(DateTime()); };
    return product.sale != 0 && now >= bound(product.fromDate) &&
           (product.untilDate.empty() || now <= bound(product.untilDate));
}

int GemPrice(const UserInfo& info, const ShopCsvData& product) {
    const std::size_t bought = std::max(0, info.periodProducts.ValueOr(product.productId, 0));
    // With prices 100, 200 and 300, one earlier purchase gives 200 and seven give 300. An empty
    // list makes at() throw.
    return product.intPrices.at(std::min(bought, product.intPrices.size() - 1));
}

bool IsSoldOutToday(const UserInfo& info, const ShopCsvData& product) {
    // A dayLimit below 1 means no limit.
    return product.dayLimit >= 1 && info.periodProducts.ValueOr(product.productId, 0) >= product.dayLimit;
}

int BoxLevel(const UserInfo& info) {
    int top = 0;
    for (const auto& character : info.myCharacters) top = std::max(top, character->level);
    // Integer division rounds down to a step: 13 gives 10, and 4 gives 0, which is raised to 1.
    return std::max(1, top / kBoxLevelStep * kBoxLevelStep);
}

}  // namespace lantern
