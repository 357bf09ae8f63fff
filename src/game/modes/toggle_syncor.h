#pragma once

#include "engine/scene/component.h"

namespace lantern {

class TabItem;
class ToggleFrameButton;

/// Keeps at most one of the menus and the roster's cells open, and locks them all during a dungeon or a PVP battle.
class ToggleSyncor : public Component {
public:
    std::vector<Ref<ToggleFrameButton>> buttons;
    FIELDS(ToggleSyncor, Component, buttons)

    void AddTabItems(const std::vector<Ref<TabItem>>& tabs);
    /// Unlocking also closes whatever is open.
    void ToggleInteractables(bool value);

protected:
    void Awake() override;

private:
    void OnToggle(ToggleFrameButton& clicked);
    void OnActivate() { CloseMenus(nullptr); }
    void Lock() { ToggleInteractables(false); }
    void Unlock() { ToggleInteractables(true); }
    void CloseMenus(const ToggleFrameButton* except) const;
    void CloseTabs() const;

    std::vector<Ref<TabItem>> tabButtons;
};

}  // namespace lantern
