#include "standin/server/account.h"

namespace lantern::standin {

Json Account::Save() {
    for (const auto& [key, state] : openStates_)
        familyStates.Set(key, WriteJson(*state.type, state.value.get(), DateStyle::WithOffset));
    return ToWire(*this);
}

}  // namespace lantern::standin
