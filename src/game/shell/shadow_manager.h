#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

class Light;

/// Switches between real shadows from the scene's lights and the cheap blobs under the characters, and
/// remembers the choice.
class ShadowManager : public Component {
public:
    static inline Ref<ShadowManager> instance;

    Ref<Light> stageLight;
    Ref<Light> dungeonLight;
    FIELDS(ShadowManager, Component, stageLight, dungeonLight)

    int isRealShadows = 1;
    /// With the new `isRealShadows`.
    Event<int> EventChangeShadows;

    void ToggleShadow();
    void RefreshLight();

protected:
    void Awake() override;
};

}  // namespace lantern
