#pragma once

#include <string>

namespace lantern {

class DateTime;
struct ShopCsvData;
struct UserInfo;

/// The stage that opens purchases with gems.
inline constexpr int kGemShopStage = 2;
/// An item box holds items of one of two levels, this far apart.
inline constexpr int kBoxLevelStep = 5;

/// Whether it is switched on and inside its sale window. A date that cannot be read counts as long past.
bool IsOnSale(const ShopCsvData& product, DateTime now);
/// What the next purchase costs: the price rises with each purchase of the period and stays at the last one.
int GemPrice(const UserInfo& info, const ShopCsvData& product);
bool IsSoldOutToday(const UserInfo& info, const ShopCsvData& product);
/// The lower of an item box's two levels.
int BoxLevel(const UserInfo& info);

}  // namespace lantern
