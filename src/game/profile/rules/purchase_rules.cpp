/*
 * Keeps the purchase counters in UserInfo. BookPurchase writes a counter whose meaning depends on
 * the product's kind, and RollOverPeriodProducts later reads the same kinds to decide what to
 * count down, keep or drop. The two must therefore agree on how a product is classified. Boost
 * counters are changed separately, through AddRewardUpCount.
 */
#include "game/profile/rules/purchase_rules.h"

#include "engine/core/text_util.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/rules/user_info.h"

namespace lantern {
namespace {

using PriceType = ShopCsvData::PriceType;

int WeekdayOf(const ShopCsvData& product) {
    const auto weekday = ParseInteger(Trim(product.weeklyLimit));
    if (!weekday) throw Error("the weekday of {} is not a number", product.productId);
    return static_cast<int>(*weekday);
}

// Expects the value after the day's countdown. Keys that are neither boosts nor products, such as
// daily limits, are dropped, and monthly counters go only when the month changes.
bool OutlivesTheDay(const std::string& key, int value, bool isNewMonth) {
    // A boost's factor stays in force until a won stage takes it back, and that needs the counter.
    if (RewardUpStat(key)) return true;
    const ShopCsvData* product = ShopCsvData::dict.Find(key);
    if (!product) return false;
    if (product->monthlyLimit >= 1) return !isNewMonth;
    // Weekday products and those priced in dia end with the day. A period product stays through 0,
    // its last day, and goes at -1.
    return product->weeklyLimit.empty() && product->priceType != PriceType::dia && product->period >= 1 && value >= 0;
}

}  // namespace

std::optional<UserStat> RewardUpStat(std::string_view counterId) {
    if (counterId == "gold_reward_up_count") return UserStat::stageGoldUp;
    if (counterId == "exp_reward_up_count") return UserStat::stageExpUp;
    if (counterId == "ingot_reward_up_count") return UserStat::stageIngotUp;
    return std::nullopt;
}

std::optional<UserStat> AddRewardUpCount(UserInfo& userInfo, const std::string& counterId, int value) {
    const auto stat = RewardUpStat(counterId);
    const int count = userInfo.periodProducts.ValueOr(counterId, 0) + value;
    // Nothing is written on refusal. From 1, adding -1 stores 0 and still gives the stat, so the
    // caller can switch the boost off.
    if (!stat || count < 0) return std::nullopt;
    userInfo.periodProducts[counterId] = count;
    return stat;
}

// The first matching branch decides the counter, so a product with a period is never booked as a
// weekday or monthly one.
BookedPurchase BookPurchase(UserInfo& userInfo, const ShopCsvData& product) {
    const std::string& id = product.productId;
    ++userInfo.purchasedProducts[id];
    if (product.priceType == PriceType::cash) userInfo.totalPurchasedCash += product.intPrices.at(0);

    BookedPurchase booked;
    if (product.period >= 1) {
        // The day of purchase counts as the first: a period of 30 stores 29, reaches 0 after 29
        // rollovers and is dropped at the 30th. Buying again restarts the count instead of
        // extending it.
        userInfo.periodProducts[id] = product.period - 1;
    } else if (!product.weeklyLimit.empty()) {
        booked.weekday = WeekdayOf(product);
        userInfo.periodProducts[id] = *booked.weekday;
    } else if (product.monthlyLimit >= 1) {
        ++userInfo.periodProducts[id];
    } else if (product.priceType == PriceType::dia && product.intPrices.size() >= 2) {
        ++userInfo.periodProducts[id];
        // The id "gold_reward_up" yields "gold_reward_up_count", a key RewardUpStat knows. The
        // counter itself is left for the caller to raise.
        if (id.find("reward_up") != std::string::npos) booked.rewardUpCounter = id + "_count";
    }
    return booked;
}

void RollOverPeriodProducts(UserInfo& userInfo, bool isNewMonth) {
    OrderedMap<std::string, int> kept;
    // Each entry is a copy, so the countdown reaches the record only through kept, which replaces
    // the old map at the end.
    for (auto [key, value] : userInfo.periodProducts) {
        const ShopCsvData* product = ShopCsvData::dict.Find(key);
        if (product && product->period >= 1) --value;
        if (OutlivesTheDay(key, value, isNewMonth)) kept[key] = value;
    }
    userInfo.periodProducts = std::move(kept);
}

int MaxBattleTickets(const UserInfo& userInfo) {
    constexpr int kBoughtTickets = 5;
    return GameConst::MaxBattleTicket + (userInfo.purchasedProducts.Contains("sale_pvp_5000") ? kBoughtTickets : 0);
}

}  // namespace lantern
