#pragma once

#include "standin/server/call.h"

namespace lantern::standin {

/// Gives the player a new key for moving the account, such as "7KQD-M2XA-94HT-PZ6C". The old one stops working.
void IssueAuthKey(Call& call);
/// The account that a key leads to, whatever its case and dashes; none for an unknown key.
Shared<Account> AccountOfKey(Call& call, std::string_view authKey);

}  // namespace lantern::standin
