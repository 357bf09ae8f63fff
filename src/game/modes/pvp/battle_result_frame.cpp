/*
 * Shows the enemy's name, the enemy team's damage and the change in points after a win or a
 * defeat, but the other rewards after a win alone.
 */
#include "game/modes/pvp/battle_result_frame.h"

#include "engine/core/number_format.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/rules/battle_user_info.h"
#include "game/equipment/items/item.h"
#include "game/modes/pvp/shown_copies.h"

namespace lantern {

REGISTER_COMPONENT(BattleResultFrame);

void BattleResultFrame::ShowResult(const BattleSystem& battle) {
    textNameEnemy->text = Literal(battle.currentBattleUserInfo->userNickName);
    ShowDamage(battle, 1, *enemyParent);
    // A gain of 12 reads +12, while zero and losses get no plus sign.
    textRewardPoint->text = (battle.rewardPoint > 0 ? "+" : "") + FormatGrouped(battle.rewardPoint);

    const bool won = battle.result == BattleSystem::kVictory;
    textResultWin->SetActive(won);
    textResultDefeat->SetActive(!won);
    textDia->Owner().SetActive(won);
    textItemShopTicket->Owner().SetActive(won);
    baseItem->Owner().Parent()->SetActive(won);
    // A defeat leaves the texts of an earlier win as they were; they are not seen, since their
    // objects were just switched off.
    if (!won) return;

    textDia->text = "+" + FormatGrouped(battle.rewardDia);
    textItemShopTicket->text = "+" + FormatGrouped(battle.rewardItemShopTicket);
    const auto cells = ShowCopies(baseItem, battle.rewardItems.size());
    for (std::size_t index = 0; index < cells.size(); ++index) cells[index]->SetItemInfo(battle.rewardItems[index]);
}

}  // namespace lantern
