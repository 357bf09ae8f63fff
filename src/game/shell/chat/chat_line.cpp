/*
 * Turns a chat message into one line of display text, cleaning the nickname and the message
 * together.
 */
#include "game/shell/chat/chat_line.h"

#include "engine/core/text_util.h"
#include "engine/ui/markup.h"
#include "game/profile/rules/chat.h"
#include "game/shell/rules/chat_rules.h"

namespace lantern {

std::string ChatLine(const Chat& chat) {
    std::u32string line = DecodeUtf8(fmt::format("[{}] : {}", chat.userNickName, chat.message));
    // Replaced before the closing line break is added, so that break is the only one left.
    std::ranges::replace_if(line, IsControlCharacter, U' ');
    return Literal(EncodeUtf8(line)) + "\n";
}

}  // namespace lantern
