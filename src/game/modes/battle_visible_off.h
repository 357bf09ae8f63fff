#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Hides its object from the start of a dungeon or a PVP battle to its end.
class BattleVisibleOff : public Component {
public:
    FIELDS(BattleVisibleOff, Component)

private:
    void Awake() override;
};

/// Calls `onChange` with true when a dungeon or a PVP battle starts and with false when it ends, for as long as
/// `owner` lives.
void FollowBattles(Component* owner, const std::function<void(bool running)>& onChange);

}  // namespace lantern
