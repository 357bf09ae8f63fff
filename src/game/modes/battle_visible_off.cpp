/*
 * Passes the start and end of dungeons and PVP battles to one callback, which `BattleVisibleOff`
 * uses to hide and show its object.
 */
#include "game/modes/battle_visible_off.h"

#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"

namespace lantern {

REGISTER_COMPONENT(BattleVisibleOff);

void BattleVisibleOff::Awake() {
    FollowBattles(this, [this](bool running) { Owner().SetActive(!running); });
}

void FollowBattles(Component* owner, const std::function<void(bool running)>& onChange) {
    // Each handler captures its own copy of `onChange`, because it runs long after the reference
    // has gone.
    const auto started = [onChange] { onChange(true); };
    const auto ended = [onChange] { onChange(false); };
    BattleSystem::instance->eventStartBattle.Add(owner, started);
    BattleSystem::instance->eventEndBattle.Add(owner, ended);
    DungeonSystem::instance->eventStartDungeon.Add(owner, started);
    DungeonSystem::instance->eventEndDungeon.Add(owner, ended);
}

}  // namespace lantern
