#pragma once

#include <functional>

#include "game/character/rules/stat_types.h"

// Levels, evolution and soul upgrades, and what they cost.

namespace lantern {

struct CharacterBuild;
struct CharacterCsvData;
struct CharacterInfo;
struct LevelCsvData;

/// The last level whose row asks for experience.
int MaxLevel();
/// A level beyond `MaxLevel` reads that level's row.
const LevelCsvData& LevelRow(int level);
/// What a table row's stats are multiplied by at `level`.
double LevelFactor(int level);

/// Adds experience and raises the level for as long as it suffices; at `MaxLevel` the surplus is kept.
/// `onLevel` runs after each raise, before that level's experience is taken off. Returns the levels gained.
int GainExp(CharacterInfo& character, double exp, const std::function<void()>& onLevel = {});

/// The soul upgrades of all grades up to each grade.
const std::array<int, 7>& AccumulatedUpgrades();
/// The soul upgrades of the current grade and all lower ones.
int TotalUpgrade(const CharacterBuild& character);
/// How many soul upgrades a grade allows.
int UpgradeLimit(int grade, const UserStats& userStats);
/// The soul stones spent since `openGrade`, which a soul reset refunds.
int TotalUpgradePrice(const CharacterBuild& character, int openGrade);

/// In soul stones.
int CharacterUpgradePrice(const CharacterBuild& character);
struct StoneSplit {
    int normal = 0;
    int high = 0;
};
/// Normal stones are spent first, except by a character of a `stoneType` other than 0. High ones make up the rest.
StoneSplit SplitStonePrice(int price, int stoneType, int normalStones);
/// In gems. Throws at the top grade.
int CharacterEvolvePrice(const CharacterBuild& character);
/// How many stages ahead of the player a character may be to be bought.
inline constexpr int kFarthestPurchase = 20;
/// In gems; -1 while the character is too many stages away to be bought.
int CharacterBuyPrice(const CharacterCsvData& row, int clearedStageNum);

}  // namespace lantern
