/*
 * Keeps the ticker on the last entry of the chat list, following the change event while shown.
 */
#include "game/shell/chat/chat_simple_frame.h"

#include "engine/ui/text.h"
#include "game/profile/services/chat_database_manager.h"
#include "game/shell/chat/chat_line.h"

namespace lantern {

REGISTER_COMPONENT(ChatSimpleFrame);

void ChatSimpleFrame::Awake() {
    ChatDatabaseManager::instance->eventChangeChats.Add(this, &ChatSimpleFrame::OnChangeChats);
}

void ChatSimpleFrame::OnEnable() {
    OnChangeChats(ChatDatabaseManager::instance->chats);
}

void ChatSimpleFrame::OnChangeChats(const std::vector<Chat>& chats) {
    // An empty list clears the text. Changes that arrive while the ticker is hidden are skipped,
    // and OnEnable catches up.
    if (Owner().ActiveSelf()) simpleText->text = chats.empty() ? "" : ChatLine(chats.back());
}

}  // namespace lantern
