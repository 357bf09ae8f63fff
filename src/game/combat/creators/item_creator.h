#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

/// Drops a plain copy of a template into the scene, where the template stands. Nothing cleans it up.
class ItemCreator : public GameObjectCreator {
public:
    Ref<CreatedStuff> itemPref;
    FIELDS(ItemCreator, GameObjectCreator, itemPref)

protected:
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;
};

}  // namespace lantern
