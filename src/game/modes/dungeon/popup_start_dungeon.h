#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Text;
class TextReward;

/// Previews what a dungeon pays, and asks whether to spend a key on it.
class PopupStartDungeon : public BaseFrame {
public:
    Ref<Text> textTitle;
    /// Gold, ingots, experience and rune coins.
    Ref<TextReward> reward1, reward2, reward3, reward4;
    Ref<GameObject> firstClearReward;
    FIELDS(PopupStartDungeon, BaseFrame, textTitle, reward1, reward2, reward3, reward4, firstClearReward)

    Event<> eventOnConfirm;

    /// Opens the popup.
    void SetDungeonNum(std::string title, int dungeonNum);
    void OnClickConfirm() override;
};

}  // namespace lantern
