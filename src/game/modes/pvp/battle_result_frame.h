#pragma once

#include "game/modes/pvp/pvp_result_frame.h"

namespace lantern {

class Item;

/// The result of a battle against one opponent: who won, the rewards, and both teams' damage.
class BattleResultFrame : public PvpResultFrame {
public:
    Ref<GameObject> textResultWin, textResultDefeat;
    Ref<Text> textDia, textItemShopTicket, textRewardPoint;
    /// The first cell of the reward items, and the pattern of the others.
    Ref<Item> baseItem;
    Ref<GameObject> enemyParent;
    Ref<Text> textNameEnemy;
    FIELDS(BattleResultFrame, PvpResultFrame, textResultWin, textResultDefeat, textDia, textItemShopTicket,
           textRewardPoint, baseItem, enemyParent, textNameEnemy)

private:
    bool Reports(BattleSystem::BattleType type) const override { return type == BattleSystem::BattleType::Normal; }
    void ShowResult(const BattleSystem& battle) override;
};

}  // namespace lantern
