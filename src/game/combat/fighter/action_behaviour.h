#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Base of a battle character's own components, so that they can be found and switched off together.
class ActionBehaviour : public Component {
public:
    FIELDS(ActionBehaviour, Component)
};

}  // namespace lantern
