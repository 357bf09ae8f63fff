#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

/// One row of "Tables/Shop": a product. A limit of 0 is no limit.
struct ShopCsvData {
    MEMBER_ENUM(Category, etc, dia, sale, weekly, premium, none);
    MEMBER_ENUM(PriceType, dia, cash, ad);

    /// The store knows a cash product by the same id.
    std::string productId;
    std::string name;
    std::string desc;
    std::string descSub;
    std::string iconName;
    /// The sale window.
    std::string fromDate;
    std::string untilDate;
    bool eventNotice = false;
    /// 0 hides it.
    int sale = 0;
    Category category{};
    TOLReward::Type type1{}, type2{}, type3{}, type4{};
    int amount1 = 0, amount2 = 0, amount3 = 0, amount4 = 0;
    PriceType priceType{};
    /// Comma-separated, by how often it was already bought.
    std::string prices;
    int limitCount = 0;
    int period = 0;
    std::string weeklyLimit;
    int dayLimit = 0;
    int monthlyLimit = 0;
    RECORD(ShopCsvData, productId, name, desc, descSub, iconName, fromDate, untilDate, eventNotice, sale, category,
           type1, type2, type3, type4, amount1, amount2, amount3, amount4, priceType, prices, limitCount, period,
           weeklyLimit, dayLimit, monthlyLimit)

    /// Always four, the unused ones of the kind `none`.
    std::vector<TOLReward> rewards;
    std::vector<int> intPrices;

    static OrderedMap<std::string, ShopCsvData> dict;
    static bool Load();
};

}  // namespace lantern
