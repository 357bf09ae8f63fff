/*
 * Keeps the menus and tabs from standing open together. A click on a menu closes the other menus
 * and the open tabs, while an activated tab closes the menus. Battles reported through
 * FollowBattles lock the buttons and unlock them again.
 */
#include "game/modes/toggle_syncor.h"

#include "engine/ui/button.h"
#include "game/foundation/screens/tab_item.h"
#include "game/foundation/screens/toggle_frame_button.h"
#include "game/modes/battle_visible_off.h"

namespace lantern {

REGISTER_COMPONENT(ToggleSyncor);

void ToggleSyncor::Awake() {
    for (const auto& menu : buttons) menu->eventOnClickToggle.Add(this, &ToggleSyncor::OnToggle);
    FollowBattles(this, [this](bool running) { ToggleInteractables(!running); });
}

void ToggleSyncor::AddTabItems(const std::vector<Ref<TabItem>>& tabs) {
    for (const auto& tab : tabs) {
        // A tab takes part in the closing and locking from here on, so tabs have to be handed over
        // first.
        tab->eventActivate.Add(this, &ToggleSyncor::OnActivate);
        tabButtons_.push_back(tab);
    }
}

void ToggleSyncor::OnToggle(const ToggleFrameButton& clicked) {
    CloseMenus(&clicked);
    DeselectTabs();
}

void ToggleSyncor::ToggleInteractables(bool value) {
    if (value) {
        CloseMenus(nullptr);
        DeselectTabs();
    }
    for (const auto& menu : buttons) menu->button->interactable = value;
    for (const auto& tab : tabButtons_) tab->button->interactable = value;
}

void ToggleSyncor::CloseMenus(const ToggleFrameButton* except) {
    for (const auto& menu : buttons) {
        // Toggle flips the state, so without the IsToggleOn check this would open the closed
        // menus.
        if (menu.Get() != except && menu->IsToggleOn()) menu->Toggle();
    }
}

void ToggleSyncor::DeselectTabs() {
    for (const auto& tab : tabButtons_) {
        if (tab->IsActivated()) tab->Deactivate(nullptr);
    }
}

}  // namespace lantern
