#pragma once

#include <map>

#include "standin/server/call.h"

namespace lantern::standin {

/// Who may ask for an action.
enum class Access {
    /// A logged-in player.
    Player,
    /// The same, for an action that is polled: it reads the account as the server keeps it and changes nothing of
    /// it, the account is not saved and no push rides on the reply.
    Poll,
    Anyone,
};

/// One path of the protocol. Actions enter themselves, at file scope in their family's file under actions/:
///
///     const Action kActions[] = {{"/buyProduct", BuyProduct}, {"/checkRewardAd", CheckRewardAd}};
struct Action {
    using Handler = void (*)(Call&);

    Action(std::string_view path, Handler handler, Access access = Access::Player);
    static const std::map<std::string_view, const Action*>& All() { return Registry(); }

    Handler handler;
    Access access;

private:
    static std::map<std::string_view, const Action*>& Registry();
};

}  // namespace lantern::standin
