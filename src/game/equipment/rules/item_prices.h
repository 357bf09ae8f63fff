#pragma once

#include "game/character/rules/stat_types.h"

// What equipment costs and fetches. Prices outgrow every integer, so they are doubles.

namespace lantern {

struct ItemInfo;

double ItemGradePriceFactor(const ItemInfo& item);

// In gold. A discount leaves its fraction.
double ItemBasePrice(const ItemInfo& item);
double ItemBuyPrice(const ItemInfo& item, const UserStats& userStats);
double ItemSellPrice(const ItemInfo& item, const UserStats& userStats);
double ItemModifyPrice(const ItemInfo& item, const UserStats& userStats);

/// In gems.
int ItemEnchantPrice(const ItemInfo& item);
/// In gems: a refine with any number of locks.
inline double ItemLockedModifyPrice(const ItemInfo& item) {
    return ItemGradePriceFactor(item) * 10;
}

/// In ingots: the next upgrade once `addUpgrade` more are done.
double ItemUpgradePrice(const ItemInfo& item, int addUpgrade = 0);
/// The ingots that all its upgrades cost, which a sale refunds.
double ItemSellIngotPrice(const ItemInfo& item);

/// What the refund of a replaced item buys on its heir.
struct Inheritance {
    int upgrades = 0;
    double ingotsLeft = 0;
};
Inheritance InheritUpgrades(const ItemInfo& replaced, const ItemInfo& heir);

}  // namespace lantern
