/*
 * Turns experience into levels and prices soul upgrades, evolution and purchases. Level lookups go
 * through `MaxLevel` and `LevelRow`, which treat the level as the index into the level table.
 * Upgrade counts and refunds build on the per-grade limits and prices in `GameConst`, indexed by
 * grade from 0.
 */
#include "game/character/rules/growth_rules.h"

#include <cmath>
#include <numeric>

#include "engine/core/math.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"

namespace lantern {
namespace {

/// The starter's first evolution is cheap, so that a newcomer can afford it.
constexpr std::string_view kStarterId = "Warrior";
constexpr int kStarterEvolvePrice = 20;

constexpr int kGemsPerStageAhead = 1000;

}  // namespace

int MaxLevel() {
    const auto& rows = LevelCsvData::dict;
    // Trailing rows that ask for no experience are stepped over, and the search stops at 0.
    int level = static_cast<int>(rows.size()) - 1;
    while (level > 0 && rows[level].needExp <= 0) --level;
    return level;
}

const LevelCsvData& LevelRow(int level) {
    return LevelCsvData::dict.at(std::min(level, MaxLevel()));
}

double LevelFactor(int level) {
    return std::pow(GameConst::LevelBaseIncreaseRate, level - 1.0);
}

int GainExp(CharacterInfo& character, double exp, const std::function<void()>& onLevel) {
    character.exp += exp;
    int gained = 0;
    // The next level's row must ask for experience too, so a gap in the table halts the climb.
    while (character.level < MaxLevel() && LevelRow(character.level + 1).needExp > 0) {
        const double needExp = LevelRow(character.level).needExp;
        // Written as a negation so that a NaN ends the loop as well.
        if (!(character.exp >= needExp)) break;
        ++character.level;
        if (onLevel) onLevel();
        // `needExp` was read before the raise, so the level just left is what gets paid for.
        character.exp -= needExp;
        ++gained;
    }
    return gained;
}

const std::array<int, 7>& AccumulatedUpgrades() {
    static const auto totals = [] {
        std::array<int, 7> sums{};
        std::partial_sum(GameConst::CharacterMaxUpgrade.begin(), GameConst::CharacterMaxUpgrade.end(), sums.begin());
        return sums;
    }();
    return totals;
}

int TotalUpgrade(const CharacterBuild& character) {
    // The entry before the current grade sums the limits of all lower grades; grade 0 shares the
    // entry of grade 1.
    return character.upgrade + AccumulatedUpgrades().at(std::max(1, character.grade) - 1);
}

int UpgradeLimit(int grade, const UserStats& userStats) {
    // At the top grade the limit is an account stat instead of a table entry.
    if (grade >= GameConst::CharacterMaxGrade) return SaturateTo<int>(userStats[UserStat::breakthrough6]);
    return GameConst::CharacterMaxUpgrade.at(grade);
}

int TotalUpgradePrice(const CharacterBuild& character, int openGrade) {
    int sum = CharacterUpgradePrice(character) * character.upgrade;
    // Grades already passed count as fully upgraded. From `openGrade` 1 at grade 3, grades 1 and 2
    // are added in full to the current grade's own upgrades.
    for (int grade = openGrade; grade < character.grade; ++grade) {
        sum += GameConst::CharacterUpgradePrice.at(grade) * GameConst::CharacterMaxUpgrade.at(grade);
    }
    return sum;
}

int CharacterUpgradePrice(const CharacterBuild& character) {
    return GameConst::CharacterUpgradePrice.at(character.grade);
}

StoneSplit SplitStonePrice(int price, int stoneType, int normalStones) {
    // A price of 50 with 30 normal stones splits into 30 and 20. The clamp turns a negative stock
    // into 0.
    const int normal = stoneType != 0 ? 0 : std::clamp(normalStones, 0, price);
    return {normal, price - normal};
}

int CharacterEvolvePrice(const CharacterBuild& character) {
    if (character.uniqueId == kStarterId && character.grade == 1) return kStarterEvolvePrice;
    return GameConst::CharacterEvolvePrice.at(character.grade);
}

int CharacterBuyPrice(const CharacterCsvData& row, int clearedStageNum) {
    // The server's count may be anything an int holds.
    const std::int64_t stagesAhead = std::int64_t{row.openLevel} - clearedStageNum;
    // Five stages ahead costs 5000, 20 ahead costs 20,000 and 21 ahead gives -1. A stage already
    // reached is free. Testing the distance first keeps the narrowing cast in range.
    return stagesAhead > kFarthestPurchase
               ? -1
               : kGemsPerStageAhead * static_cast<int>(std::max<std::int64_t>(0, stagesAhead));
}

}  // namespace lantern
