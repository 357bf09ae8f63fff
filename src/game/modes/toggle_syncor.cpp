#include "game/modes/toggle_syncor.h"

#include "engine/ui/button.h"
#include "game/foundation/screens/tab_item.h"
#include "game/foundation/screens/toggle_frame_button.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"

namespace lantern {

REGISTER_COMPONENT(ToggleSyncor);

void ToggleSyncor::Awake() {
    for (const auto& menu : buttons) menu->eventOnClickToggle.Add(this, &ToggleSyncor::OnToggle);
    if (const auto& battles = BattleSystem::instance) {
        battles->eventStartBattle.Add(this, &ToggleSyncor::Lock);
        battles->eventEndBattle.Add(this, &ToggleSyncor::Unlock);
    }
    if (const auto& dungeons = DungeonSystem::instance) {
        dungeons->eventStartDungeon.Add(this, &ToggleSyncor::Lock);
        dungeons->eventEndDungeon.Add(this, &ToggleSyncor::Unlock);
    }
}

void ToggleSyncor::AddTabItems(const std::vector<Ref<TabItem>>& tabs) {
    for (const auto& tab : tabs) {
        tab->eventActivate.Add(this, &ToggleSyncor::OnActivate);
        tabButtons.push_back(tab);
    }
}

void ToggleSyncor::ToggleInteractables(bool value) {
    if (value) {
        CloseMenus(nullptr);
        CloseTabs();
    }
    for (const auto& menu : buttons) menu->button->interactable = value;
    for (const auto& tab : tabButtons) tab->button->interactable = value;
}

void ToggleSyncor::OnToggle(ToggleFrameButton& clicked) {
    CloseMenus(&clicked);
    CloseTabs();
}

void ToggleSyncor::CloseMenus(const ToggleFrameButton* except) const {
    for (const auto& menu : buttons) {
        if (menu != except && menu->IsToggleOn()) menu->Toggle();
    }
}

void ToggleSyncor::CloseTabs() const {
    for (const auto& tab : tabButtons) {
        if (tab->IsActivated()) tab->Deactivate(nullptr);
    }
}

}  // namespace lantern
