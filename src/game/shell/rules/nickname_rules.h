#pragma once

#include <string_view>

namespace lantern {

/// The server's reasons for refusing a nickname begin with a tag of this length, which the player is not shown.
inline constexpr std::string_view kNicknameRefusalPrefix = "changeNickFail:";

/// In gems. The first change is free.
constexpr int NicknamePrice(int nickChangeCount) {
    return nickChangeCount == 0 ? 0 : 500;
}

}  // namespace lantern
