/*
 * Reads the products, then builds each one's reward list and turns its price text into integers.
 */
#include "game/foundation/rules/tables/shop_csv_data.h"

#include "engine/core/text_util.h"
#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, ShopCsvData> ShopCsvData::dict;

bool ShopCsvData::Load() {
    if (!CsvReader::ReadObject(dict, "productId", "Tables/Shop")) return false;
    for (auto& [id, row] : dict) {
        row.rewards = {TOLReward(row.type1, row.amount1), TOLReward(row.type2, row.amount2),
                       TOLReward(row.type3, row.amount3), TOLReward(row.type4, row.amount4)};
        // An empty text leaves `intPrices` empty. Otherwise `100,200` gives 100 and 200, and a
        // malformed price throws rather than becoming 0.
        if (row.prices.empty()) continue;
        for (const auto price : Split(row.prices, ',')) row.intPrices.push_back(CsvReader::RequireInt(price));
    }
    return true;
}

}  // namespace lantern
