#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/shared.h"

namespace lantern {

class User;
struct ItemInfo;

/// Where every item lay before an action that the server may still refuse.
///
/// Requests name items by position. Those queued behind a refused one count on a change that never happened,
/// and would hit other items, so going back also takes them back.
class ItemCheckpoint {
public:
    explicit ItemCheckpoint(User& user);

    /// Adds an item that the server has granted before it came to the action.
    void Insert(int position, const Shared<ItemInfo>& item);

    /// Refuses the item requests that wait from `firstRequest` on with `refusal`, newest first, and puts every item
    /// back where it lay.
    void Restore(const Json& refusal, std::size_t firstRequest = 0) const;

private:
    using Items = std::vector<Shared<ItemInfo>>;

    User& user_;
    Items inventory_;
    /// By the wearer's position among the owned characters.
    std::vector<Items> slots_;
};

}  // namespace lantern
