#pragma once

// The item requests in the queue. They have changed the inventory here already, but not yet on the server.

#include <string_view>

#include "engine/core/json.h"

namespace lantern {

bool IsRequestWaiting(std::string_view actionPath);

/// Takes them out of the queue and answers them with `refusal`, newest first.
void WithdrawItemRequests(const Json& refusal);

/// The "/equipItem" that was just queued displaces an item, which its body does not tell.
void NoteDisplacingEquip();

/// Where an item belongs that the reply at hand grants to an inventory of `size`: before those that the waiting
/// requests have yet to append on the server. The positions they name are moved along.
int MakeRoomForGrantedItem(int size);

}  // namespace lantern
