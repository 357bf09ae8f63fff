#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lantern {

class Button;
class InputField;
class ScrollView;
class Text;
struct Chat;

/// The chat window. A message goes to the chat only after the game server has allowed it, and a moderator's command
/// goes to the server alone.
class ChatFrame : public Component {
public:
    /// No more messages than this within so many real seconds.
    static constexpr int CHAT_LIMIT_COUNT = 4;
    static constexpr float CHAT_LIMIT_TIME = 10;

    Ref<InputField> inputField;
    Ref<Text> textArea;
    Ref<Button> buttonSend;
    /// Optional: shows while nobody has said anything.
    Ref<GameObject> emptyHint;
    FIELDS(ChatFrame, Component, inputField, textArea, buttonSend, emptyHint)

    void OnClickSend();
    void OnChangeChats(const std::vector<Chat>& chats);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Routine ForceScrollDown();
    /// False when the message is no command.
    bool SendCommand(const std::string& message);
    void SendMessage(const std::string& message);

    Ref<ScrollView> scrollRect_;
    /// For each recent message, the seconds for which it still counts.
    std::vector<float> remainChatTimes_;
};

}  // namespace lantern
