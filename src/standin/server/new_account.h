#pragma once

#include "standin/server/call.h"

namespace lantern::standin {

/// Creates the account that a newcomer starts with, and makes it the call's player.
void CreateAccount(Call& call);

/// The same, grown for tests and scenarios: "new", "stage20" or "advanced". No action leads here.
void CreatePreparedAccount(Call& call, std::string_view preset);

}  // namespace lantern::standin
