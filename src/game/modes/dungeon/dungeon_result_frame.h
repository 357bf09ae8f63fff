#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Json;
class TextReward;

/// Tells how a normal dungeon ended, and what a victory paid. It must begin shown, so that it can start to listen.
class DungeonResultFrame : public BaseFrame {
public:
    Ref<GameObject> textResultWin;
    Ref<GameObject> textResultDefeat;
    Ref<GameObject> rewards;
    Ref<TextReward> rewardGold, rewardIngot, rewardExp, rewardRuneCoin, rewardDia;
    FIELDS(DungeonResultFrame, BaseFrame, textResultWin, textResultDefeat, rewards, rewardGold, rewardIngot, rewardExp,
           rewardRuneCoin, rewardDia)

private:
    void Awake() override;
    void OnEndDungeon(int result, const Json& addValues, double exp);
};

}  // namespace lantern
