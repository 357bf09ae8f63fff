/*
 * Keeps the table of actions by path; each `Action` enters its own address when constructed, and a
 * duplicate path throws.
 */
#include "standin/server/action.h"

namespace lantern::standin {

Action::Action(std::string_view path, Handler handler, Access access) : handler(handler), access(access) {
    if (!Registry().emplace(path, this).second) throw Error("two actions answer {}", path);
}

std::map<std::string_view, const Action*>& Action::Registry() {
    // Created on first use, so actions at file scope in other files can register whatever the
    // initialization order.
    static std::map<std::string_view, const Action*> actions;
    return actions;
}

}  // namespace lantern::standin
