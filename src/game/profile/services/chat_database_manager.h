#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/profile/rules/chat.h"

namespace lantern {

class Json;

/// Follows the newest messages of the world chat and sends the player's own.
class ChatDatabaseManager : public Component {
public:
    static constexpr int CHAT_LIMIT = 20;

    static inline Ref<ChatDatabaseManager> instance;
    FIELDS(ChatDatabaseManager, Component)

    /// Oldest first. Each snapshot replaces them.
    std::vector<Chat> chats;
    Event<const std::vector<Chat>&> eventChangeChats;

    /// Nothing reports whether it arrived; if it did, it is in the next snapshot.
    void SendChat(const std::string& userNickName, const std::string& message, std::int64_t userIdx);

private:
    void Awake() override;
    void Start() override;

    void OnValueChanged(const Json& snapshot);
};

}  // namespace lantern
