#pragma once

#include <string>

namespace lantern {

class DateTime;
class Sprite;
struct ShopCsvData;

// A product as it is offered to the player now, on whichever screen sells it.

/// None when the shop table lacks the row, or the row lacks a price.
const ShopCsvData* FindPricedProduct(const std::string& productId);

/// "-" without a product or a price, and when it is sold out for today.
std::string GemPriceText(const ShopCsvData* product);
/// The store's own text, or else the table's price.
std::string CashPriceText(const ShopCsvData& product);
/// Whether the day's limit and the player's gems allow a purchase. Toasts the reason when they do not.
bool CheckGemPurchase(const ShopCsvData& product);

/// Whether it is sold on this day of the week, and none of the day's offers has been bought.
bool IsOfferOfTheDay(const ShopCsvData& product, DateTime now);
/// Whether the player chooses between two item levels.
bool HasLevelRange(const ShopCsvData& product);
/// With a pack's amount or a box's levels filled in.
std::string ProductDescription(const ShopCsvData& product);
/// With the number of purchases so far filled in.
std::string ProductSubDescription(const ShopCsvData& product);
Sprite ProductIcon(const ShopCsvData& product);

}  // namespace lantern
