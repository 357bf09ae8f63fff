/*
 * Computes evolve, create, upgrade and polish prices from grade lists or exponential curves.
 * Fractions are cut off before a price is returned.
 */
#include "game/character/rules/collection_prices.h"

#include <cmath>

#include "game/character/rules/artifact_info.h"
#include "game/character/rules/rune_info.h"
#include "game/foundation/rules/game_const.h"

namespace lantern {
namespace {

/// `prices` are those of grades 1 to 5.
int PriceOfGrade(int grade, const std::array<int, 5>& prices, int otherwise) {
    return grade >= 1 && grade <= 5 ? prices[grade - 1] : otherwise;
}

double RuneBasePrice(int level, int slot) {
    // One level weighs as much as five slots in the exponent.
    return 10 * std::pow(GameConst::LevelIncreaseRate, 5.0 * level + slot);
}

}  // namespace

int ArtifactEvolvePrice(const ArtifactInfo& artifact) {
    return PriceOfGrade(artifact.grade, {100, 400, 1000, 1800, 2800}, 10'000);
}

double ArtifactUpgradePrice(const ArtifactInfo& artifact) {
    // The power is cut before it is multiplied: level 3 at grade 2 costs 6 * 2 * 100 = 1200, not
    // 1250.
    return std::trunc(std::pow(2.5, artifact.level - 1.0)) * artifact.grade * 100;
}

double ArtifactCreatePrice(int grade) {
    return PriceOfGrade(grade, {40, 1000, 5000, 10'000, 50'000}, 100'000);
}

double RuneUpgradePrice(const RuneInfo& rune, int addUpgrade) {
    return std::trunc(RuneBasePrice(rune.level + addUpgrade, rune.idx));
}

double RunePolishPrice(const RuneInfo& rune, int addPolish) {
    // The extra 1 prices the next polish, so an unpolished rune already pays one factor.
    return std::trunc(RuneBasePrice(rune.level, rune.idx) *
                      std::pow(GameConst::RunePolishRate, rune.polish + addPolish + 1));
}

}  // namespace lantern
