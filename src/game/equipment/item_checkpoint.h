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

    /// Refuses the waiting item requests with `refusal`, newest first, and puts every item back where it
    /// lay. What the server has granted since goes to the end of the inventory.
    void Restore(const Json& refusal) const;

private:
    using Items = std::vector<Shared<ItemInfo>>;

    bool Holds(const Shared<ItemInfo>& item) const;

    User& user_;
    Items inventory_;
    /// By the wearer's position among the owned characters.
    std::vector<Items> slots_;
};

}  // namespace lantern
