#pragma once

#include <array>
#include <cstddef>

#include "engine/core/enum.h"

namespace lantern {

/// The numbers of a character. Secondary attributes (`criticalRatePoint` to `healUp`) hold points, not rates.
ENUM(AttributeType, life, attack, strength, agility, intellect, stamina, criticalRatePoint, criticalValue, haste,
     hitRatePoint, penetration, reflection, physicalDamageReduce, magicalDamageReduce, regenLife, dodgeRatePoint,
     criticalResist, criticalValueReduce, drainLife, healUp, strengthRank, agilityRank, intellectRank, staminaRank);

/// The sources and kinds of contribution to an attribute: the rows of a stat matrix.
ENUM(ValueType, Base, AddItem, AddETC, MultiplyBase, MultiplyItem, MultiplyETC, MultiplyTotal, AddRate, MultiplyRate,
     ReverseRate, MultiplyBuff, MultiplyRateBuff, ReverseRateBuff, AddRateBuff);

/// The account-wide stats. The first twenty share their names and values with `AttributeType`.
ENUM(UserStat, life, attack, strength, agility, intellect, stamina, criticalRatePoint, criticalValue, haste,
     hitRatePoint, penetration, reflection, physicalDamageReduce, magicalDamageReduce, regenLife, dodgeRatePoint,
     criticalResist, criticalValueReduce, drainLife, healUp, stageGoldUp, stageExpUp, stageIngotUp, stageStoneUp,
     stageArtifactFragmentUp, multiplyIngot, earningHaste, earningRewardUp, earningLevelUpBonus, earningLuckyComplete,
     makingHaste, makingRewardUp, makingLevelUpBonus, makingLuckyComplete, workItemShopHaste, workItemShopRewardUp,
     workItemShopLevelUpBonus, workItemShopLuckyComplete, meditationHaste, meditationRewardUp, meditationLevelUpBonus,
     meditationLuckyComplete, investigationHaste, investigationRewardUp, investigationLevelUpBonus,
     investigationLuckyComplete, miningHaste, miningRewardUp, miningLevelUpBonus, miningLuckyComplete, trainingAllHaste,
     trainingAllRewardUp, trainingAllLevelUpBonus, trainingAllLuckyComplete, itemModifySale, itemPriceSale,
     breakthrough6, stageGoldUpBy6, stageExpUpBy6, multiplyIngotBy6, speedUp, enchantBonus);

/// Whether a character stands or flies, as a bit set.
ENUM(GroundAirType, Ground = 1, Air = 2, Any = 65535);

inline constexpr std::size_t kAttributeCount = 24;
inline constexpr std::size_t kValueTypeCount = 14;
inline constexpr std::size_t kUserStatCount = 62;

/// One value for each member of an enumeration. Indexing is checked, because the server and the tables can
/// name a member by any number.
template <class Enum, class Value, std::size_t Count>
struct EnumArray : std::array<Value, Count> {
    Value& operator[](Enum key) { return this->at(static_cast<std::size_t>(key)); }
    const Value& operator[](Enum key) const { return this->at(static_cast<std::size_t>(key)); }
};

using AttributeValues = EnumArray<AttributeType, double, kAttributeCount>;
using UserStats = EnumArray<UserStat, double, kUserStatCount>;

}  // namespace lantern
