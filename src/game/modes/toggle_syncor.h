#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lantern {

class TabItem;
class ToggleFrameButton;

/// Lets only one menu or character tab be open at a time, and locks them all during a dungeon or a PVP battle.
class ToggleSyncor : public Component {
public:
    std::vector<Ref<ToggleFrameButton>> buttons;
    FIELDS(ToggleSyncor, Component, buttons)

    void AddTabItems(const std::vector<Ref<TabItem>>& tabs);
    /// Locking leaves open what is open; unlocking closes it.
    void ToggleInteractables(bool value);

private:
    void Awake() override;
    void OnToggle(const ToggleFrameButton& clicked);
    void OnActivate() { CloseMenus(nullptr); }
    void CloseMenus(const ToggleFrameButton* except);
    void DeselectTabs();

    std::vector<Ref<TabItem>> tabButtons_;
};

}  // namespace lantern
