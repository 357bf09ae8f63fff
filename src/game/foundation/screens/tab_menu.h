#pragma once

#include "game/foundation/screens/tab_item.h"

namespace lantern {

/// A group of tabs of which one is active at a time.
class TabMenu : public Component {
public:
    std::vector<Ref<TabItem>> tabItems;
    FIELDS(TabMenu, Component, tabItems)

    Event<TabItem&> eventActivate;

    /// Follows these tabs instead of the ones it had.
    void Init(std::vector<Ref<TabItem>> items);

protected:
    void Awake() override { Init(tabItems); }
    virtual void OnActivate(TabItem& item);
};

}  // namespace lantern
