#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Text;
class TextReward;

/// Reports what the characters earned while the player was away. The reward is paid whether or not this shows,
/// and it keeps out of the tutorial's way.
class PopupOffLineReward : public BaseFrame {
public:
    Ref<Text> textTime;
    Ref<TextReward> reward1;
    Ref<TextReward> reward2;
    Ref<TextReward> reward3;
    FIELDS(PopupOffLineReward, BaseFrame, textTime, reward1, reward2, reward3)

    void OnClickConfirm() override { OnClickClose(); }

protected:
    void Awake() override;

private:
    void OnOffLineReward(float elapsedTime, double addGold, double addStone, double addIngot, double exp,
                         int bonusCount);
};

}  // namespace lantern
