#pragma once

// The gates and prices of the equipment shop and of runes that the server checks too.

namespace lantern {

inline constexpr int kItemShopOpenStage = 4;
inline constexpr int kRefreshTickets = 1;
/// With the expanded cells open.
inline constexpr int kLargeRefreshTickets = 7;
inline constexpr const char* kItemShopExpansion = "etc_itemShopExpand";

/// The character level that a rune's next upgrade takes.
constexpr long RuneUpgradeLevel(int runeLevel, int slot) {
    return runeLevel * 5L + 36 + slot;
}

}  // namespace lantern
