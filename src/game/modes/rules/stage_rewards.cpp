#include "game/modes/rules/stage_rewards.h"

#include <cmath>

namespace lantern {

double StageGold(int level) {
    return std::trunc(8 * std::pow(1.5, level - 1));
}

double StageIngot(int level) {
    // The two curves meet at level 50.
    return level < 50 ? level : std::trunc(std::pow(1.02, level) * 18.57639411);
}

double StageExp(int level) {
    return std::trunc(4 * std::pow(1.7851, level - 1));
}

}  // namespace lantern
