#pragma once

// What one victory on a stage of that level pays, before the account's bonuses.

namespace lantern {

double StageGold(int level);
double StageIngot(int level);
double StageExp(int level);

}  // namespace lantern
