#pragma once

#include "engine/scene/component.h"

namespace lantern {

class CharacterButton;
class TabMenu;
class ToggleSyncor;

/// The roster bar: one cell for each character, owned or not. It steps aside for a dungeon or a PVP battle.
class CharactersUI : public Component {
public:
    /// The first cell, and the template of the others.
    Ref<CharacterButton> baseItem;
    Ref<TabMenu> tabMenu;
    Ref<ToggleSyncor> toggleSyncor;
    FIELDS(CharactersUI, Component, baseItem, tabMenu, toggleSyncor)

protected:
    void Awake() override;
    void Start() override;

private:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

}  // namespace lantern
