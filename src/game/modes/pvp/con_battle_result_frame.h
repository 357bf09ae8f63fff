#pragma once

#include "game/modes/pvp/pvp_result_frame.h"

namespace lantern {

/// The result of a continuous battle: how many opponents fell, the gold, and the player's damage over the whole chain.
class ConBattleResultFrame : public PvpResultFrame {
public:
    Ref<Text> textResult, textGold;
    FIELDS(ConBattleResultFrame, PvpResultFrame, textResult, textGold)

private:
    bool Reports(BattleSystem::BattleType type) const override { return type == BattleSystem::BattleType::Continuous; }
    void ShowResult(const BattleSystem& battle) override;
};

}  // namespace lantern
