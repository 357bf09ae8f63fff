/*
 * Loads the adventure table and then derives for each row what the columns do not hold: the reward
 * list, the attribute behind an upgrade, and growth sums by level.
 */
#include "game/foundation/rules/tables/adventure_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

namespace {

void BuildGrowthTables(AdventureCsvData& row) {
    constexpr int kTopLevel = 100;
    double total = 0;
    for (int level = 0; level <= kTopLevel; ++level) {
        // The increase grows by one rate every ten levels.
        const int tens = (level - 1) / 10;
        // At a rate of 2, levels 1 to 10 give 2 and level 11 gives 4. Level 0 also gives 2, as -1
        // / 10 is 0.
        row.add10xIncrease.push_back(row.upgradeRate * tens + row.upgradeRate);
        // Stored before this level is added, so at a rate of 2 the entry for level 11 is 20 and
        // for level 12 it is 24.
        row.add10xIncreaseTotal.push_back(total);
        if (level > 0) total += row.add10xIncrease.back();
    }
}

}  // namespace

OrderedMap<std::string, AdventureCsvData> AdventureCsvData::dict;

bool AdventureCsvData::Load() {
    if (!CsvReader::ReadObject(dict, "uniqueId", "Tables/Adventure")) return false;
    for (auto& [id, row] : dict) {
        if (row.rewardType1 != TOLReward::Type::none && row.rewardAmount1 >= 1) {
            row.rewards = {TOLReward(row.rewardType1, row.rewardAmount1, row.rewardId1)};
        }
        // Other upgrade types skip the lookup, which throws for a stat without an attribute and
        // would end the load.
        if (row.upgradeType == UpgradeType::equipIncrease || row.upgradeType == UpgradeType::statIncrease) {
            row.upgradeAttribute = AttributeOfStat(row.upgradeStat);
        }
        if (row.upgradeIncreaseType == TOLReward::IncreaseType::add10x) BuildGrowthTables(row);
    }
    return true;
}

AttributeType AttributeOfStat(UserStat stat) {
    // Matched by the enumerators' names, so renaming one in a single enum breaks the link.
    if (const auto attribute = ParseEnum<AttributeType>(EnumName(stat))) return *attribute;
    throw Error("the stat {} is not an attribute of a character", EnumName(stat));
}

}  // namespace lantern
