#pragma once

#include <array>
#include <vector>

#include "engine/core/fields.h"
#include "game/foundation/rules/game_const.h"

namespace lantern {

/// One row of "Tables/Level".
struct LevelCsvData {
    int level = 0;
    /// What an artifact of this level adds to its stat.
    double artifactValue = 0;
    /// To rise to the next level.
    double needExp = 0;
    /// Multiplies a girl's life.
    double defenseMod = 0;
    // How often each grade of item turns up.
    double common = 0;
    double uncommon = 0;
    double rare = 0;
    double epic = 0;
    double legend = 0;
    int needSoulStone = 0;
    RECORD(LevelCsvData, level, artifactValue, needExp, defenseMod, common, uncommon, rare, epic, legend, needSoulStone)

    std::array<double, GameConst::ItemGradeLength> itemRates{};

    /// By level; position 0 is blank.
    static std::vector<LevelCsvData> dict;
    static bool Load();
};

}  // namespace lantern
