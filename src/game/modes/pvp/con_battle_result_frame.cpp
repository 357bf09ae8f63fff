/*
 * Adds the gold and the score of the chain to the shared result frame: 3 beaten out of 10 gives
 * "(3/10)".
 */
#include "game/modes/pvp/con_battle_result_frame.h"

#include "engine/ui/text.h"
#include "game/foundation/rules/number_helper.h"

namespace lantern {

REGISTER_COMPONENT(ConBattleResultFrame);

void ConBattleResultFrame::ShowResult(const BattleSystem& battle) {
    // Without gold the whole text is hidden, so the "+0" is not seen.
    textGold->Owner().SetActive(battle.gold > 0);
    textGold->text = "+" + NumberHelper::GetNumString(battle.gold);
    textResult->text = fmt::format("결과 ({}/{})", battle.conBattleIdx, battle.currentConBattleUserInfos.size());
}

}  // namespace lantern
