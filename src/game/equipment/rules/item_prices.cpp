#include "game/equipment/rules/item_prices.h"

#include <algorithm>
#include <cmath>

#include "game/character/rules/item_info.h"

namespace lantern {
namespace {

/// An unknown grade is priced like the lowest.
template <class Price>
Price ByGrade(const std::array<Price, 5>& prices, const ItemInfo& item) {
    return item.grade >= 0 && item.grade < std::ssize(prices) ? prices[item.grade] : prices.front();
}

/// From `upgrade` to one more. The steps get steeper after the tenth.
double UpgradeStepPrice(int level, int upgrade) {
    return std::trunc(std::pow(2.35, upgrade) * std::pow(2.1, std::max(10, upgrade) - 10) * level *
                      std::pow(1.1, level - 1.0));
}

}  // namespace

double ItemGradePriceFactor(const ItemInfo& item) {
    return ByGrade<double>({1, 1.5, 2, 4, 8}, item);
}

int ItemEnchantPrice(const ItemInfo& item) {
    return ByGrade<int>({10, 10, 20, 35, 70}, item);
}

double ItemBasePrice(const ItemInfo& item) {
    return std::max(1.0, std::trunc(std::pow(2.1, item.level) * ItemGradePriceFactor(item) * 0.05));
}

double ItemBuyPrice(const ItemInfo& item, const UserStats& userStats) {
    return ItemBasePrice(item) * 5 / userStats[UserStat::itemPriceSale];
}

double ItemSellPrice(const ItemInfo& item, const UserStats& userStats) {
    return ItemBasePrice(item) / userStats[UserStat::itemPriceSale];
}

double ItemModifyPrice(const ItemInfo& item, const UserStats& userStats) {
    return ItemBasePrice(item) / userStats[UserStat::itemModifySale];
}

double ItemUpgradePrice(const ItemInfo& item, int addUpgrade) {
    return UpgradeStepPrice(item.level, item.upgrade + addUpgrade);
}

double ItemSellIngotPrice(const ItemInfo& item) {
    double sum = 0;
    // An upgrade count from outside may be absurd; once the sum is past every double it stays there.
    for (int upgrade = 0; upgrade < item.upgrade && std::isfinite(sum); ++upgrade)
        sum += UpgradeStepPrice(item.level, upgrade);
    return sum;
}

Inheritance InheritUpgrades(const ItemInfo& replaced, const ItemInfo& heir) {
    Inheritance result{.ingotsLeft = ItemSellIngotPrice(replaced)};
    // An empty record's upgrades are free, and would be bought without end.
    for (double price = ItemUpgradePrice(heir); price > 0 && price <= result.ingotsLeft;) {
        result.ingotsLeft -= price;
        price = ItemUpgradePrice(heir, ++result.upgrades);
    }
    return result;
}

}  // namespace lantern
