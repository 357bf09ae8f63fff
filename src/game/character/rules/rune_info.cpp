/*
 * Turns a rune's level, slot, polish and option into values and description lines. `SetValues`
 * rebuilds four lists side by side: attack first, then life, then the option if there is one, so a
 * position means the same attribute in each list. Stat sheets read the values by that position.
 */
#include "game/character/rules/rune_info.h"

#include <cmath>

#include "engine/core/number_format.h"
#include "game/character/rules/item_info.h"
#include "game/character/rules/item_tables.h"
#include "game/character/rules/stat_links.h"
#include "game/foundation/rules/number_helper.h"

namespace lantern {
namespace {

constexpr double kLifePerAttack = 5;

double BaseAttack(int level, int slot, const UserStats& userStats) {
    // One level weighs as much as twenty slots: level 2 in slot 3 gives 10 + 0.75 + 34 = 44.75.
    const double exponent = 5.0 * level + 0.25 * slot + 34;
    return std::trunc(RuneInfo::StatRate * 4 * RuneInfo::GetModValue(AttributeType::attack, exponent, userStats));
}

double OptionValue(AttributeType option, double level) {
    // Level 5 gives 4 * 0.4 + 0.4 = 2, or 4 for a damage reduction.
    return level < 1 ? 0 : ((level - 1) * 0.4 + 0.4) * OptionWeight(option);
}

}  // namespace

double RuneInfo::GetModValue(AttributeType attribute, double upgrade, const UserStats& userStats) {
    return ItemInfo::GetModValue(attribute, upgrade, userStats);
}

void RuneInfo::SetValues(const UserStats& userStats) {
    attributeValues.clear();
    descStrs.clear();
    descUpgradeStrs.clear();
    descPolishStrs.clear();

    const double current = level < 1 ? 0 : BaseAttack(level, idx, userStats);
    // A level-up clears the polish, so its preview has none.
    const double nextLevel = BaseAttack(level + 1, idx, userStats);
    // Each polish adds a tenth of the unpolished value, without compounding: 200 at polish 3 is
    // 260 now and 280 next.
    const double nextPolish = current * (1 + 0.1 * (polish + 1));
    for (const auto& [attribute, scale] :
         {std::pair(AttributeType::attack, 1.0), {AttributeType::life, kLifePerAttack}}) {
        attributeValues.push_back(current * (1 + 0.1 * polish) * scale);
        const std::string line =
            ItemOptionCsvData::DescOf(attribute) + " +" + NumberHelper::GetNumString(attributeValues.back());
        descStrs.push_back(line);
        descUpgradeStrs.push_back(line + " → +" + NumberHelper::GetNumString(nextLevel * scale));
        descPolishStrs.push_back(polish >= kMaxPolish ? line
                                                      : line + " → +" + NumberHelper::GetNumString(nextPolish * scale));
    }

    // Without an option the lists stay two long, which is how `SetRuneAttributes` tells.
    if (attributeIdx < 0) return;
    const auto option = static_cast<AttributeType>(attributeIdx);
    const std::string line = ItemOptionCsvData::DescOf(option) + " +" + FormatGrouped(OptionValue(option, level), 2);
    attributeValues.push_back(OptionValue(option, level));
    descStrs.push_back(line);
    descUpgradeStrs.push_back(line + " → +" + FormatGrouped(OptionValue(option, level + 1.0), 2));
    // Polish leaves the option alone, so its line shows no arrow.
    descPolishStrs.push_back(line);
}

}  // namespace lantern
