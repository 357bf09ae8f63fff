/*
 * Shows the world chat and sends what the player types. OnClickSend applies the local limits and
 * then picks a path: SendCommand for a moderator's command, SendMessage for the rest. An allowed
 * message is handed to ChatDatabaseManager, whose change event, like enabling the window, rebuilds
 * the text.
 */
#include "game/shell/chat/chat_frame.h"

#include <cctype>

#include "engine/core/text_util.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/services/chat_database_manager.h"
#include "game/profile/user.h"
#include "game/shell/chat/chat_line.h"
#include "game/shell/rules/chat_rules.h"

namespace lantern {
namespace {

constexpr const char* kBlocked = "채팅이 블럭되었습니다.";

/// A moderator types its path, in any case, then a space and a nickname.
struct Command {
    std::string_view path;
    const char* done;

    bool Begins(std::string_view message) const {
        // Taking unsigned char matters: the bytes of non-ASCII text can be negative as char, which
        // std::tolower does not accept.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        // At least one character must follow the space: "/chatblock Bob" matches, while
        // "/chatBlock " with its 11 characters does not. The length test also keeps the index in
        // range.
        return message.size() > path.size() + 1 && message[path.size()] == ' ' &&
               std::ranges::equal(message.substr(0, path.size()), path, {}, lower, lower);
    }
};

constexpr Command kCommands[] = {{"/chatBlock", "채팅 블럭 성공 : "},
                                 {"/chatAllow", "채팅 허가 성공 : "},
                                 {"/gameBlock", "계정 블럭 성공 : "},
                                 {"/gameAllow", "계정 허가 성공 : "}};

void ShowRefusal(const Json& reply) {
    const std::string reason = JSONObjectExtension::GetFieldString(reply, "failReason");
    if (reason != "chatBlock") return AlertUI::ShowAlert(Literal(reason));
    // Remembered so that the next attempt is stopped in OnClickSend without asking the server.
    User::instance->userInfo->chatBlock = 1;
    AlertUI::ShowAlert(kBlocked);
}

}  // namespace

REGISTER_COMPONENT(ChatFrame);

void ChatFrame::Awake() {
    scrollRect_ = Owner().GetComponentInChildren<ScrollView>(Hidden::Include);
    buttonSend->onClick.Add(this, &ChatFrame::OnClickSend);
    inputField->onSubmit.Add(this, [this](const std::string&) {
        // Submitting from the field bypasses the button, so its lock is checked here; otherwise a
        // second message could go out during a request.
        if (buttonSend->interactable) OnClickSend();
    });
    ChatDatabaseManager::instance->eventChangeChats.Add(this, &ChatFrame::OnChangeChats);
}

void ChatFrame::OnEnable() {
    OnChangeChats(ChatDatabaseManager::instance->chats);
}

void ChatFrame::Update() {
    // Unscaled time keeps the limit in real seconds whatever the game's speed.
    for (float& seconds : remainChatTimes_) seconds -= Time::UnscaledDelta();
    std::erase_if(remainChatTimes_, [](float seconds) { return seconds < 0; });
}

void ChatFrame::OnChangeChats(const std::vector<Chat>& chats) {
    // A hidden window skips the work, because OnEnable rebuilds the text from the full list.
    if (!Owner().ActiveSelf()) return;
    textArea->text.clear();
    for (const Chat& chat : chats) textArea->text += ChatLine(chat);
    if (emptyHint) emptyHint->SetActive(chats.empty());
    StartRoutine(ForceScrollDown());
}

Routine ChatFrame::ForceScrollDown() {
    // Waiting lets the new text be laid out before the view moves to its end.
    co_await Wait::EndOfFrame();
    scrollRect_->ScrollTo(1);
}

void ChatFrame::OnClickSend() {
    if (inputField->Value().empty()) return;
    // Four messages allowed at seconds 0, 1, 2 and 3 hold back a fifth until the first expires,
    // just after second 10.
    if (std::ssize(remainChatTimes_) >= CHAT_LIMIT_COUNT)
        return AlertUI::ShowAlert("짧은 시간에 너무 많은 채팅을 보내려 하였습니다.\n잠시후 다시 시도해주세요.");

    const UserInfo& info = *User::instance->userInfo;
    const std::string message = Utf16Substring(inputField->Value(), 0, kLongestChatMessage);
    // Tried before the block check, so a blocked moderator can still give commands. Text that
    // matches no command goes on as an ordinary message.
    if (info.devGrade >= 1 && SendCommand(message)) return;
    if (info.chatBlock < 1) return SendMessage(message);

    // For the rest of the run.
    buttonSend->interactable = false;
    AlertUI::ShowAlert(kBlocked);
    inputField->SetValue("");
}

bool ChatFrame::SendCommand(const std::string& message) {
    const auto* command = std::ranges::find_if(kCommands, [&](const Command& each) { return each.Begins(message); });
    if (command == std::end(kCommands)) return false;

    // For "/chatBlock Bob" the path has 10 characters, so the target starts at 11. The request
    // uses the table's spelling of the path, not the typed one.
    const std::string target = message.substr(command->path.size() + 1);
    ServerAction(std::string(command->path), {})
        .Locking({buttonSend})
        .Toasts("{}", {})
        .Send(this, Json::Object({{"userNickName", target}}),
              [command, target](const Json&) { AlertUI::ShowAlert(command->done + Literal(target)); });
    inputField->SetValue("");
    return true;
}

void ChatFrame::SendMessage(const std::string& message) {
    ServerAction("/chat", {})
        .Locking({buttonSend})
        .Toasts({}, {})
        .OnReply([this](const Json&) { inputField->SetValue(""); })
        .OnRefused(ShowRefusal)
        .Send(this, Json::Object({{"message", message}}), [this, message](const Json&) {
            const UserInfo& info = *User::instance->userInfo;
            ChatDatabaseManager::instance->SendChat(info.userNickName, message, info.userIdx);
            // Counted only on success, so refused messages and commands do not use up the limit.
            remainChatTimes_.push_back(CHAT_LIMIT_TIME);
        });
}

}  // namespace lantern
