// Components without fields or behaviour, which a scene may carry as marks.

#include "engine/scene/component.h"

namespace lantern {

struct InputSystem : Component {
    FIELDS(InputSystem, Component)
};

struct MoveScenario : Component {
    FIELDS(MoveScenario, Component)
};

struct TestComponent : Component {
    FIELDS(TestComponent, Component)
};

REGISTER_COMPONENT(InputSystem);
REGISTER_COMPONENT(MoveScenario);
REGISTER_COMPONENT(TestComponent);

}  // namespace lantern
