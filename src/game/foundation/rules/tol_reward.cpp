/*
 * Names reward kinds and builds the text that announces a reward. `GetRewardText` takes its label
 * from `TypeName`, so a kind missing from the name list shows just the amount.
 */
#include "game/foundation/rules/tol_reward.h"

#include <cmath>

#include "engine/core/number_format.h"
#include "game/foundation/rules/number_helper.h"

namespace lantern {

std::string_view TOLReward::TypeName(Type type) {
    using enum Type;
    static constexpr std::pair<Type, std::string_view> kNames[] = {
        {gold, "골드"},
        {dia, "보석"},
        {exp, "경험치"},
        {item, "장비"},
        {material, "재료"},
        {stone, "영혼석"},
        {itemShopTicket, "장비상점 티켓"},
        {ingot, "강화석"},
        {artifactFragment, "유물 조각"},
        {gold_pack, "골드"},
        {exp_pack, "경험치"},
        {ingot_pack, "강화석"},
        {runeCoin, "룬조각"},
        {dungeonTicket, "던전 열쇠"},
        {resetTicket, "영혼 초기화 물약"},
        {highStone, "상급 영혼석"},
    };
    for (const auto& [named, name] : kNames) {
        if (named == type) return name;
    }
    return {};
}

std::string TOLReward::GetRewardText(double multiply, double x, double y, bool useTypeName) const {
    // With `x` at 0 and a positive `y` the power is 0, so the general formula would show nothing
    // gained. These two kinds skip the power instead.
    const bool exact = x == 0 && (type == Type::dia || type == Type::itemShopTicket);
    // An amount of 10 with `x` 2, `y` 3 and `multiply` 1 passes 8 * 1 * 10 = 80 on for formatting.
    // The space before the plus stays even without a name.
    return std::string(useTypeName ? TypeName(type) : "") + " +" +
           (exact ? FormatGeneral(amount * multiply) : NumberHelper::GetNumString(std::pow(x, y) * multiply * amount));
}

}  // namespace lantern
