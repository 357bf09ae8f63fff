#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

class TextReward;
struct StageInfo;

// What the screens expect a fight to pay this player. The server decides what it does pay.

/// The account's factor on a stage reward of that kind, a running boost included.
double StageRewardMultiplier(TOLReward::Type type);

/// Whether the player has yet to win that stage.
bool IsFirstClear(const StageInfo& stage);
/// Fills the last three of `row` with the extra gold, gems and tickets of a first victory.
void ShowFirstClearRewards(const std::vector<Ref<TextReward>>& row, const StageInfo& stage);

/// What one victory in that dungeon pays in gold, ingots, experience or rune coins. Stage boosts do not count.
double DungeonRewardPreview(int dungeonNum, TOLReward::Type type);

}  // namespace lantern
