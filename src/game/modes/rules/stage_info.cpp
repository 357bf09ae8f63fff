#include "game/modes/rules/stage_info.h"

#include <algorithm>

#include "game/modes/rules/stage_rewards.h"

namespace lantern {

StageInfo::StageInfo(int level)
    : rewards{{{TOLReward::Type::gold, StageGold(level)},
               {TOLReward::Type::ingot, StageIngot(level)},
               {TOLReward::Type::exp, StageExp(level)}}},
      stageLevel(level) {
    // Four stages in a row field the same slime, in doubling numbers. Small and large slimes take turns.
    constexpr int kLastSpecies = 30;
    const int band = (level - 1) / 4;
    BattleCharacterInfo slime;
    slime.uniqueId = "Slime" + std::to_string(std::min(kLastSpecies, band / 2 + 1)) + (band % 2 == 1 ? "M" : "");
    slime.level = band * 4 + 1;
    slime.grade = 1;
    characterInfos.assign(std::size_t{1} << ((level - 1) & 3), slime);
}

double StageInfo::AmountOf(TOLReward::Type type) const {
    const auto found = std::ranges::find(rewards, type, &TOLReward::type);
    return found == rewards.end() ? 0 : found->amount;
}

}  // namespace lantern
