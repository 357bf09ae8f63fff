#pragma once

#include <cstddef>

namespace lantern {

/// The stage that opens the world chat.
inline constexpr int kChatStage = 12;
/// In 16-bit units.
inline constexpr std::size_t kLongestChatMessage = 70;

/// Whether a character breaks a line or is no text at all.
constexpr bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

}  // namespace lantern
