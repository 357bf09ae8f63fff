#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/character/rules/stat_types.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

/// One row of "Tables/Adventure": a timed task that pays a reward, or that is upgraded for a bonus.
struct AdventureCsvData {
    /// What an upgrade, or a pet's slot, raises: an account stat, what the character gets from items, one of the
    /// character's rates, or a flat amount for every character.
    MEMBER_ENUM(UpgradeType, none, userStat, equipIncrease, statIncrease, statAllAdd);

    std::string uniqueId;
    std::string name;
    std::string desc;
    int unlockLevel = 0;
    double upgradePrice = 0;
    int maxUpgrade = 0;
    float upgradeTime = 0;
    float multiplyUpgradeTime = 0;
    float maxUpgradeTime = 0;
    double increasePrice = 0;
    float time = 0;
    float increaseTime = 0;
    TOLReward::Type rewardType1{};
    int rewardAmount1 = 0;
    std::string rewardId1;
    double rewardIncrease1 = 0;
    TOLReward::IncreaseType rewardIncreaseType1{};
    UpgradeType upgradeType{};
    UserStat upgradeStat{};
    AttributeType upgradeAttribute{};
    double upgradeRate = 0;
    TOLReward::IncreaseType upgradeIncreaseType{};
    RECORD(AdventureCsvData, uniqueId, name, desc, unlockLevel, upgradePrice, maxUpgrade, upgradeTime,
           multiplyUpgradeTime, maxUpgradeTime, increasePrice, time, increaseTime, rewardType1, rewardAmount1,
           rewardId1, rewardIncrease1, rewardIncreaseType1, upgradeType, upgradeStat, upgradeAttribute, upgradeRate,
           upgradeIncreaseType)

    /// None or one.
    std::vector<TOLReward> rewards;
    /// For the `add10x` rule alone, by level up to 100: what leaving that level adds, and the sum below it.
    std::vector<double> add10xIncrease;
    std::vector<double> add10xIncreaseTotal;

    static OrderedMap<std::string, AdventureCsvData> dict;
    static bool Load();
};

/// The attribute that shares the stat's name. Throws when there is none.
AttributeType AttributeOfStat(UserStat stat);

}  // namespace lantern
