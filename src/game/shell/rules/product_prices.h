#pragma once

#include <string>

namespace lantern {

struct ShopCsvData;
struct UserInfo;

/// The stage that opens purchases with gems.
inline constexpr int kGemShopStage = 2;
/// An item box holds items of one of two levels, this far apart.
inline constexpr int kBoxLevelStep = 5;

/// What the next purchase costs: the price rises with each purchase of the period and stays at the last one.
int GemPrice(const UserInfo& info, const ShopCsvData& product);
bool IsSoldOutToday(const UserInfo& info, const ShopCsvData& product);
/// The lower of an item box's two levels.
int BoxLevel(const UserInfo& info);

}  // namespace lantern
