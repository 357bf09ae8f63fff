#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace lantern {

/// One message of the world chat. Other players write these, so show their texts literally.
struct Chat {
    /// Where the messages lie in the database.
    static constexpr const char* kWorldPath = "chat/worldChat";

    std::string userNickName;
    std::string message;
    std::int64_t userIdx = 0;
    /// The sender's game clock, as text.
    std::string time;
    RECORD(Chat, userNickName, message, userIdx, time)
};

}  // namespace lantern
