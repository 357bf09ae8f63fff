#pragma once

// The item requests in the queue. They have changed the inventory here already, but not yet on the server.

#include <memory>
#include <string_view>

#include "game/equipment/item_checkpoint.h"

namespace lantern {

bool IsRequestWaiting(std::string_view actionPath);

/// Takes those from `firstRequest` on out of the queue and answers them with `refusal`, newest first.
void WithdrawItemRequests(const Json& refusal, std::size_t firstRequest);

/// What an item request's body does not tell.
struct ItemRequestNote {
    /// For an action that may have to be taken back.
    std::shared_ptr<ItemCheckpoint> before;
    /// An equip that pushes another item into the inventory.
    bool displaces = false;
};

/// Attaches it to the request that was just queued.
void NoteLastRequest(ItemRequestNote note);

/// Puts an item that the reply at hand grants where the server has it: before those that the waiting requests have
/// yet to append. The positions that they name move along, and an unequip that has lost its cell is taken back.
/// False when the server's inventory was full.
bool PlaceGrantedItem(std::vector<Shared<ItemInfo>>& inventory, const Shared<ItemInfo>& item);

}  // namespace lantern
