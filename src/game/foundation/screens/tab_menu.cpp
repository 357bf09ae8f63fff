/*
 * Subscribes to its tabs and, when one activates, deactivates the others before passing the event
 * on, so listeners find the group settled.
 */
#include "game/foundation/screens/tab_menu.h"

namespace lantern {

REGISTER_COMPONENT(TabMenu);

void TabMenu::Init(std::vector<Ref<TabItem>> items) {
    // Unsubscribing first keeps a tab from being subscribed twice when Awake passes the menu its
    // own list.
    for (const auto& item : tabItems) {
        if (item) item->eventActivate.Remove(this, &TabMenu::OnActivate);
    }
    tabItems = std::move(items);
    for (const auto& item : tabItems) item->eventActivate.Add(this, &TabMenu::OnActivate);
}

void TabMenu::OnActivate(TabItem& item) {
    // Loops over a copy, so a Deactivate override may replace the tabs through Init.
    for (const auto& other : std::vector(tabItems)) {
        if (other != &item) other->Deactivate(item.linkedObject);
    }
    eventActivate.Raise(item);
}

}  // namespace lantern
