/*
 * Builds the roster bar from the user's characters and hides it while a battle or dungeon runs.
 * `Awake` subscribes to whichever of the two systems exist, and `Start` makes the cells and hands
 * them to the tab menu and the toggle syncor.
 */
#include "game/screens/roster/characters_ui.h"

#include "engine/scene/instantiate.h"
#include "game/character/attribute_container.h"
#include "game/foundation/screens/tab_menu.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/toggle_syncor.h"
#include "game/profile/user.h"
#include "game/screens/roster/character_button.h"

namespace lantern {

REGISTER_COMPONENT(CharactersUI);

void CharactersUI::Awake() {
    if (const auto& battles = BattleSystem::instance) {
        battles->eventStartBattle.Add(this, &CharactersUI::Hide);
        battles->eventEndBattle.Add(this, &CharactersUI::Show);
    }
    if (const auto& dungeons = DungeonSystem::instance) {
        dungeons->eventStartDungeon.Add(this, &CharactersUI::Hide);
        dungeons->eventEndDungeon.Add(this, &CharactersUI::Show);
    }
}

void CharactersUI::Start() {
    std::vector<Ref<TabItem>> cells;
    if (baseItem) {
        for (const auto& [id, attr] : User::instance->myAttrs) {
            const auto cell = cells.empty() ? baseItem : Instantiate(baseItem, {.parent = baseItem->Owner().Parent()});
            // Precedes `tabMenu->Init`, so that the cell's own handler sets the selection before
            // the menu reacts.
            cell->Init(attr, attr->adventureContainer);
            cells.emplace_back(cell);
        }
    }
    // Without `baseItem` both still receive a list, which is empty.
    tabMenu->Init(cells);
    toggleSyncor->AddTabItems(cells);
}

}  // namespace lantern
