#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

/// Marks an object that a creator made, and tells that creator when the object goes.
class CreatedStuff : public Component {
public:
    FIELDS(CreatedStuff, Component)

    Event<CreatedStuff&> eventOnDisableCreatedStuff;
    Event<CreatedStuff&> eventOnDestroyCreatedStuff;

protected:
    void OnDisable() override { eventOnDisableCreatedStuff.Raise(*this); }
    void OnDestroy() override { eventOnDestroyCreatedStuff.Raise(*this); }
};

}  // namespace lantern
