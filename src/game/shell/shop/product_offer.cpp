/*
 * Turns a row of the shop table into what a screen shows of it and checks whether a gem purchase
 * may go ahead. Prices, limits and levels are worked out from User::instance at the moment of the
 * call, and nothing is kept here. A text on the screen therefore goes stale with a purchase or a
 * new day until its owner asks again.
 */
#include "game/shell/shop/product_offer.h"

#include "engine/core/number_format.h"
#include "engine/core/text_util.h"
#include "engine/ui/sprite.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/text_reward.h"
#include "game/profile/services/in_app_manager.h"
#include "game/profile/user.h"
#include "game/shell/rules/product_prices.h"

namespace lantern {

const ShopCsvData* FindPricedProduct(const std::string& productId) {
    const ShopCsvData* product = ShopCsvData::dict.Find(productId);
    return product && !product->intPrices.empty() ? product : nullptr;
}

std::string GemPriceText(const ShopCsvData* product) {
    const UserInfo& info = *User::instance->userInfo;
    if (!product || product->intPrices.empty() || IsSoldOutToday(info, *product)) return "-";
    return FormatGrouped(GemPrice(info, *product));
}

// The fallback is built before the call, so the row needs a price even when the store has a text
// of its own.
std::string CashPriceText(const ShopCsvData& product) {
    return InAppManager::instance->GetLocalizedPriceString(product.productId, FormatGrouped(product.intPrices.at(0)));
}

bool CheckGemPurchase(const ShopCsvData& product) {
    const UserInfo& info = *User::instance->userInfo;
    // The day's limit is tested first, so a player who is also short of gems hears of the limit.
    // Gems equal to the price are enough.
    const char* obstacle = IsSoldOutToday(info, product)        ? "오늘은 더 이상 구입할 수 없습니다."
                           : info.dia < GemPrice(info, product) ? "보석이 부족합니다."
                                                                : nullptr;
    if (obstacle) AlertUI::ShowAlert(obstacle);
    return !obstacle;
}

// The limit holds a day's number as text: "3" matches only while DayOfWeek() gives 3. The purchase
// test goes by day and not by product.
bool IsOfferOfTheDay(const ShopCsvData& product, DateTime now) {
    return !product.weeklyLimit.empty() && CsvReader::getInt(product.weeklyLimit) == now.DayOfWeek() &&
           !User::instance->IsPurchasedWeeklyProduct(now.DayOfWeek());
}

bool HasLevelRange(const ShopCsvData& product) {
    return product.desc.find("{0}~{1}") != std::string::npos && !TextReward::PackAmount(product.rewards.at(0).type);
}

// A pack's amount goes before the level range, and a text that fits neither case is returned as it
// stands.
std::string ProductDescription(const ShopCsvData& product) {
    if (const auto amount = TextReward::PackAmount(product.rewards.at(0).type))
        return ReplaceAll(product.desc, "{0}", NumberHelper::GetNumString(*amount));
    if (!HasLevelRange(product)) return product.desc;
    const int level = BoxLevel(*User::instance->userInfo);
    return ReplaceAll(ReplaceAll(product.desc, "{0}", std::to_string(level)), "{1}",
                      std::to_string(level + kBoxLevelStep));
}

std::string ProductSubDescription(const ShopCsvData& product) {
    return ReplaceAll(product.descSub, "{0}",
                      std::to_string(User::instance->GetPurchasedProductCount(product.productId)));
}

Sprite ProductIcon(const ShopCsvData& product) {
    return Sprite::Load("Images/UI/Icon/collectables_variant_2/" + product.iconName);
}

}  // namespace lantern
