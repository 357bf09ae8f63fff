#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

class Button;
class Text;
class TextReward;
struct StageInfo;

/// One button of the stage bar. It previews what the previous, the current or the next stage pays, and goes there.
/// It holds three reward widgets, or six with the extras of a first victory.
class StageButton : public Component {
public:
    MEMBER_ENUM(Type, Prev, Current, Next);

    Type type = Type::Prev;
    // All three are optional.
    Ref<Button> button;
    /// A group of three widgets that shows only before the first victory.
    Ref<GameObject> rewardOnce;
    /// Shows the current level, whatever the type.
    Ref<Text> textStage;
    FIELDS(StageButton, Component, type, button, rewardOnce, textStage)
    METHODS(StageButton, OnClickCurrent)

    void RefreshInfo();
    void RefreshButton();
    void OnClickPrev();
    void OnClickNext();
    void OnClickCurrent();

private:
    void Start() override;
    void RefreshOnceItems();
    void OnChangeUserStat(UserStat stat, double value);
    /// None for the stage before the first.
    const StageInfo* ShownStage() const;
    bool HasFirstClearEntries() const { return textRewards_.size() == 6; }

    std::vector<Ref<TextReward>> textRewards_;
    std::vector<Ref<TextReward>> onceRewards_;
};

}  // namespace lantern
