#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

/// Keeps the effects of its creators on its own object for exactly as long as it is enabled.
class Passive : public Component {
public:
    GameObjectCreators gameObjectCreators;
    FIELDS(Passive, Component, gameObjectCreators)

protected:
    void OnEnable() override;
    void OnDisable() override { gameObjectCreators.EndStuffs(); }
};

}  // namespace lantern
