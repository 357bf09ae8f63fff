#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;
class Text;

/// Starts a continuous battle, and shows how many are left today.
class ConBattleStartButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> textConPvpCount;
    FIELDS(ConBattleStartButton, Component, button, textConPvpCount)

private:
    void Awake() override;
    void OnChangeConPvpCount(int count);
    void StartBattle();
};

}  // namespace lantern
