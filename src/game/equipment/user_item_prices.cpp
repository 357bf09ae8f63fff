// Item prices with this account's discounts.

#include "game/equipment/rules/item_prices.h"
#include "game/profile/user.h"

namespace lantern {

double User::GetGradePriceFactor(const ItemInfo& itemInfo) const {
    return ItemGradePriceFactor(itemInfo);
}

int User::GetEnchantPrice(const ItemInfo& itemInfo) const {
    return ItemEnchantPrice(itemInfo);
}

double User::GetBasePrice(const ItemInfo& itemInfo) const {
    return ItemBasePrice(itemInfo);
}

// Reads userStats, so the price of an unchanged item can change with the account; prices on show
// have to be asked for again.
double User::GetBuyPrice(const ItemInfo& itemInfo) const {
    return ItemBuyPrice(itemInfo, userStats);
}

double User::GetSellPrice(const ItemInfo& itemInfo) const {
    return ItemSellPrice(itemInfo, userStats);
}

double User::GetItemModifyPrice(const ItemInfo& itemInfo) const {
    return ItemModifyPrice(itemInfo, userStats);
}

// Takes no account stats. UpgradeItem calls ItemUpgradePrice directly, so a change made only here
// would not reach the price that it books.
double User::GetItemUpgradePrice(const ItemInfo& itemInfo, int addUpgrade) const {
    return ItemUpgradePrice(itemInfo, addUpgrade);
}

double User::GetSellIngotPrice(const ItemInfo& itemInfo) const {
    return ItemSellIngotPrice(itemInfo);
}

}  // namespace lantern
