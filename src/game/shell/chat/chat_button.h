#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;

/// The chat's menu button. It goes round from the window to the ticker to neither.
class ChatButton : public Component {
public:
    Ref<Button> buttonChat;
    Ref<GameObject> chatFrame;
    Ref<GameObject> chatSimpleFrame;
    FIELDS(ChatButton, Component, buttonChat, chatFrame, chatSimpleFrame)

    void OnClickChat();

private:
    enum Step { kWindow, kTicker, kHidden, kStepCount };

    void Awake() override;
    void Show(int step) const;

    /// What the next press shows.
    int toggleIdx_ = kWindow;
};

}  // namespace lantern
