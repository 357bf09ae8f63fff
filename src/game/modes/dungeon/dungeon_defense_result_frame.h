#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Json;
class Text;
class TextReward;

/// Tells how many waves a defence held, and offers four rewards of which the player may claim one. Closing it
/// forfeits the claim. It must begin shown, so that it can start to listen.
class DungeonDefenseResultFrame : public BaseFrame {
public:
    Ref<Text> textResult;
    Ref<Button> buttonGold, buttonExp, buttonIngot, buttonRuneCoin;
    Ref<TextReward> rewardGold, rewardExp, rewardIngot, rewardRuneCoin;
    FIELDS(DungeonDefenseResultFrame, BaseFrame, textResult, buttonGold, buttonExp, buttonIngot, buttonRuneCoin,
           rewardGold, rewardExp, rewardIngot, rewardRuneCoin)

private:
    void Awake() override;
    void OnEndDungeon(int result, const Json& addValues, double exp);
    void OnClickReward(int rewardIdx);
    /// In the order of `kDungeonRewards`.
    std::vector<Ref<Button>> ClaimButtons() const { return {buttonGold, buttonExp, buttonIngot, buttonRuneCoin}; }

    int wave_ = 0;
};

}  // namespace lantern
