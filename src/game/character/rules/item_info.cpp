/*
 * Turns the base values of an item's options into final values, description lines and previews for
 * refining and enchanting. `SetValues` walks the options in order and stores the divisor, upgrade
 * count and values that the other members read, so it has to run again after a change to level,
 * grade, upgrade or options. The order of `attributes` carries meaning: the position tells the
 * main option, the primary options and the enchants apart.
 */
#include "game/character/rules/item_info.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/number_format.h"
#include "game/character/rules/item_tables.h"
#include "game/character/rules/stat_links.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/number_helper.h"

namespace lantern {
namespace {

constexpr std::string_view kRandomEnchant = "무작위 마법부여";

bool IsRateOption(AttributeType attribute) {
    // Relies on the enum order: `criticalRatePoint` and whatever follows it are rates.
    return attribute >= AttributeType::criticalRatePoint;
}

/// Ranks and rate options gain a tenth with each upgrade.
double LinearGrowth(int upgrade) {
    return upgrade * 0.1 + 1;
}

double OptionValue(AttributeType attribute, double base, double divisor, int upgrade) {
    // Rates grow linearly from their points: base 30 over a divisor of 10 at upgrade 2 gives 3 *
    // 1.2 = 3.6 times the weight. Other options compound and are cut to whole numbers.
    if (IsRateOption(attribute)) return base / divisor * OptionWeight(attribute) * LinearGrowth(upgrade);
    return std::trunc(base * std::pow(GameConst::LevelIncreaseRate, upgrade));
}

/// "+3.3" for a rate, "+12(2.20)" for a primary option with its rank, and "+150" otherwise.
std::string OptionText(AttributeType attribute, double base, double divisor, int upgrade) {
    const double value = OptionValue(attribute, base, divisor, upgrade);
    if (IsRateOption(attribute)) return "+" + FormatGrouped(value, 1);
    if (!IsMainStat(attribute)) return "+" + NumberHelper::GetNumString(value);
    return fmt::format("+{}({})", NumberHelper::GetNumString(value),
                       FormatGrouped(base / divisor * LinearGrowth(upgrade), 2));
}

}  // namespace

double ItemInfo::Divisor(int level, int grade) {
    return std::trunc(StatRates.at(grade) * std::pow(GameConst::LevelIncreaseRate, level - 1.0));
}

double ItemInfo::CalcArtifactEffect(AttributeType attribute, double value, const UserStats& userStats) {
    // The cast below needs `AttributeType` and `UserStat` to give the same numbers to this range.
    const bool hasAccountStat = attribute >= AttributeType::life && attribute <= AttributeType::healUp;
    return hasAccountStat ? value * userStats[static_cast<UserStat>(attribute)] : value;
}

double ItemInfo::GetModValue(AttributeType attribute, double upgrade, const UserStats& userStats) {
    return CalcArtifactEffect(attribute, std::pow(GameConst::LevelIncreaseRate, upgrade), userStats);
}

void ItemInfo::SetValues() {
    attributeValues.clear();
    // An empty shop cell ends up with no values, so `GetValue` throws for it.
    if (level == 0) return;

    tempValue = Divisor(level, grade);
    // Kept apart from `upgrade`, so that `GetRankValue` still answers for the old count if
    // `upgrade` changes before the next call.
    calcUpgrade = upgrade;
    descStrs.clear();
    descUpgradeStrs.clear();
    enchantGrades.assign(kMaxEnchants, 0);
    for (const auto& [attribute, base] : attributes) {
        // One value is pushed per option, so the size is the current position. At grade 3,
        // position 0 is the main option, 1 to 3 are primary and 4 becomes enchant 0; earlier ones
        // come out negative.
        const auto enchantIndex = std::ssize(attributeValues) - (grade + 1);
        // `nearbyint` sends exact halves to the even neighbour.
        if (enchantIndex >= 0) enchantGrades.at(enchantIndex) = SaturateTo<int>(std::nearbyint(base / tempValue));
        descStrs.push_back(ItemOptionCsvData::DescOf(attribute) + " " +
                           OptionText(attribute, base, tempValue, upgrade));
        descUpgradeStrs.push_back(descStrs.back() + " → " + OptionText(attribute, base, tempValue, upgrade + 1));
        attributeValues.push_back(OptionValue(attribute, base, tempValue, upgrade));
    }
}

double ItemInfo::GetRankValue(AttributeType attribute) const {
    // A base of 50 over a divisor of 25 is rank 2, and three upgrades make it 2.6.
    return attributes.At(attribute) / tempValue * LinearGrowth(calcUpgrade);
}

std::vector<ItemInfo::RefineRange> ItemInfo::GetRefineRanges(const std::array<bool, 4>& locks) const {
    std::vector<RefineRange> ranges;
    double sparePoints = 0;
    for (const auto& [attribute, base] : attributes) {
        if (!IsMainStat(attribute)) continue;
        const bool locked = locks[MainStatIndex(attribute)];
        ranges.push_back({attribute, locked, locked ? base : 1, 0});
        if (!locked) sparePoints += base - 1;
    }
    // The pool is known only once all options have been seen. Unlocked bases of 5 and 3 free 4 + 2
    // = 6 points, so both range from 1 to 7, and a locked 4 ranges from 4 to 10.
    for (auto& range : ranges) range.high = range.low + sparePoints;
    return ranges;
}

std::vector<std::string> ItemInfo::GetModifyDescs(const std::array<bool, 4>& locks, const UserStats& userStats) const {
    std::vector<std::string> lines(grade);
    const auto ranges = GetRefineRanges(locks);
    int position = 0;
    auto range = ranges.begin();
    for (const auto& [attribute, base] : attributes) {
        // The position advances before the skip, because values are stored for all options and not
        // just the primary ones.
        const double value = GetValue(position++);
        if (!IsMainStat(attribute)) continue;
        const double point = GetModValue(attribute, upgrade, userStats);
        // A locked option shows what it has now, which its upgrades may have rounded down.
        const double low = range->locked ? value : point * range->low;
        // `GetRefineRanges` skips the same options in the same order, so `range` stays paired with
        // `attribute`. `at` throws if there are more primary options than `grade`.
        lines.at(std::distance(ranges.begin(), range)) =
            fmt::format("{} +{} → +[{}~{}]", ItemOptionCsvData::DescOf(attribute), NumberHelper::GetNumString(value),
                        NumberHelper::GetNumString(low), NumberHelper::GetNumString(point * range->high));
        ++range;
    }
    return lines;
}

std::vector<std::string> ItemInfo::GetEnchantDescs() const {
    // Slots without an enchant keep the bare random text.
    std::vector<std::string> lines(grade, std::string(kRandomEnchant));
    int position = 0;
    for (const auto& [attribute, base] : attributes) {
        if (position > grade) {
            lines.at(position - grade - 1) = fmt::format("{} +{} → {}", ItemOptionCsvData::DescOf(attribute),
                                                         FormatGrouped(GetValue(position), 1), kRandomEnchant);
        }
        ++position;
    }
    return lines;
}

}  // namespace lantern
