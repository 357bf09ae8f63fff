// What the screens say about an adventure.

#include <cmath>

#include "engine/core/number_format.h"
#include "game/character/adventure.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {
namespace {

using IncreaseType = TOLReward::IncreaseType;

// Takes a share and not a percentage: 0.25 is formatted as 25.
std::string PercentText(double share) {
    return "+" + NumberHelper::GetNumString(share * 100) + "%";
}

std::string FactorText(double factor) {
    return "x" + NumberHelper::GetNumString(factor);
}

/// The screens also ask for the level after the last.
double EntryOrLast(const std::vector<double>& table, int level) {
    // The level is the index itself: in a table of 10 entries, level 10 reads entry 9. An empty
    // table makes `at` throw.
    return table.at(std::min(level, static_cast<int>(table.size()) - 1));
}

}  // namespace

std::string Adventure::GetTitleText() const {
    const int level = adventureInfo->level;
    return data->name + " Lv." + (level >= data->maxUpgrade ? "MAX" : std::to_string(level));
}

std::string Adventure::GetUnlockInfoString() const {
    // The name is the character's, as it is the character's level that opens the adventure.
    return fmt::format("{} Lv{} 에 열림", Attr().csvData->name, data->unlockLevel);
}

// Describes the first reward alone. An additive one is scaled here: level 3, increase 0.5,
// `rewardUp` 2 and 4 runs give 12. For the others the increase and `level - 1` are handed on to
// the reward's own text.
std::string Adventure::GetRewardText(double multiply, int level) const {
    if (level == -1) level = adventureInfo->level;
    const TOLReward& reward = data->rewards.at(0);
    const double rewardUp = AdventureStat(*data, "RewardUp", AccountStats());
    if (data->rewardIncreaseType1 == IncreaseType::add) {
        return reward.GetRewardText(level * data->rewardIncrease1 * rewardUp * multiply, 0, 0, false);
    }
    return reward.GetRewardText(rewardUp * multiply, data->rewardIncrease1, level - 1, false);
}

// Additive rewards count from level 0, so an increase of 0.1 shows 50 percent at level 5. Additive
// upgrades count from level 1, so a rate of 0.2 shows 60 percent at level 4. Factors are powers:
// 1.5 at level 3 gives 2.25.
std::string Adventure::GetUpgradeText(int level) const {
    if (IsRewardAdventure(*data)) {
        if (data->rewardIncreaseType1 == IncreaseType::add) return PercentText(data->rewardIncrease1 * level);
        return FactorText(std::pow(data->rewardIncrease1, level - 1));
    }
    if (data->upgradeIncreaseType == IncreaseType::add) return PercentText(data->upgradeRate * (level - 1));
    if (data->upgradeIncreaseType == IncreaseType::add10x)
        return PercentText(EntryOrLast(data->add10xIncreaseTotal, level));
    const double factor = std::pow(data->upgradeRate, level - 1);
    // Ingot factors below 1000 get their own format; from 1000 on they are written like the
    // others.
    return data->upgradeStat == UserStat::multiplyIngot && factor < 1000 ? "x" + FormatGrouped(factor, 2)
                                                                         : FactorText(factor);
}

// A reward adventure has no such text and gives an empty string. The `add10x` step is read at the
// current level from the table of single increases, not from the totals used for the whole bonus.
std::string Adventure::GetBaseUpgradeText() const {
    if (IsRewardAdventure(*data)) return {};
    if (data->upgradeIncreaseType == IncreaseType::add) return PercentText(data->upgradeRate);
    if (data->upgradeIncreaseType == IncreaseType::add10x)
        return PercentText(EntryOrLast(data->add10xIncrease, adventureInfo->level));
    return data->upgradeStat == UserStat::multiplyIngot ? "x" + FormatGrouped(data->upgradeRate, 1)
                                                        : FactorText(data->upgradeRate);
}

}  // namespace lantern
