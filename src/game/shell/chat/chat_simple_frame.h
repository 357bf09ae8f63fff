#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lantern {

class Text;
struct Chat;

/// The ticker: the newest message of the world chat, on one line.
class ChatSimpleFrame : public Component {
public:
    Ref<Text> simpleText;
    FIELDS(ChatSimpleFrame, Component, simpleText)

    void OnChangeChats(const std::vector<Chat>& chats);

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace lantern
