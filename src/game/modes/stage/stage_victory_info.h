#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace lantern {

class CanvasGroup;
class Text;
class TextReward;

/// The panel that follows a stage, won or lost. It reveals the gold and the ingots one after the other, and with six
/// entries also the extras of a first victory, and then fades. The third entry never shows.
class StageVictoryInfo : public Component {
public:
    Ref<Text> textVictory;
    std::vector<Ref<TextReward>> textRewards;
    Ref<CanvasGroup> canvasGroup;
    FIELDS(StageVictoryInfo, Component, textVictory, textRewards, canvasGroup)

    /// Call it before a victory raises the profile's count of cleared stages.
    void StartInfo(double gold, double ingot);

private:
    void Awake() override;
    void Update() override;
    void RefreshInfo();
    void RefreshOnceItems();
    Routine TurnOnReward(int idx, float time);
    bool HasFirstClearEntries() const { return textRewards.size() == 6; }

    float remainTime_ = 0;
    double gold_ = 0;
    double ingot_ = 0;
};

}  // namespace lantern
