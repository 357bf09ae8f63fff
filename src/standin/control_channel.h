#pragma once

#include <optional>

#include "engine/core/json.h"

// The private link between the server and the program that started it: one line of JSON each way for a command.

namespace lantern::standin {

/// False when the other side has gone.
bool SendMessage(int socket, const Json& message);

/// Waits for the next message; none when the other side has gone.
std::optional<Json> ReceiveMessage(int socket);

}  // namespace lantern::standin
