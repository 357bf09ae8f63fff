/*
 * Mirrors the world chat from the platform's database. Start subscribes to the last messages, each
 * snapshot rebuilds the list and raises the event, and SendChat only pushes, so a sent message
 * shows up through a later snapshot.
 */
#include "game/profile/services/chat_database_manager.h"

#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "game/profile/user.h"
#include "platform/platform.h"
#include "platform/services/chat_database.h"

namespace lantern {

REGISTER_COMPONENT(ChatDatabaseManager);

void ChatDatabaseManager::Awake() {
    instance = this;
}

void ChatDatabaseManager::Start() {
    ChatDatabase& database = *Platform::Current().chat;
    // The result is only logged; the watch below is set up without waiting for it.
    database.CheckDependencies([](const std::string& status) {
        if (status != "available") LogError("the chat database cannot work: {}", status);
    });
    database.WatchLast(Chat::kWorldPath, CHAT_LIMIT,
                       Delegate<void(const Json&)>(this, &ChatDatabaseManager::OnValueChanged));
}

void ChatDatabaseManager::OnValueChanged(const Json& snapshot) {
    chats.clear();
    // A snapshot that is no object leaves the list empty, and the event still goes out so that
    // listeners clear theirs.
    if (snapshot.IsObject()) {
        for (const auto& [key, record] : snapshot.Members()) {
            // Any client may have written it, so one bad record must not cost the others.
            try {
                chats.push_back(FromJson<Chat>(record));
            } catch (const std::exception& error) {
                LogWarning("a chat message was skipped: {}", error.what());
            }
        }
    }
    eventChangeChats.Raise(chats);
}

void ChatDatabaseManager::SendChat(const std::string& userNickName, const std::string& message, std::int64_t userIdx) {
    // The time is the server's, not the device's, so that clients agree on it.
    const Chat chat{userNickName, message, userIdx, User::instance->GetModServerTime().ToString()};
    Platform::Current().chat->Push(Chat::kWorldPath, ToJson(chat));
}

}  // namespace lantern
