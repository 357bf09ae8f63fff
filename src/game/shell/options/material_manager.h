#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

/// Switches toon shading on and off for every `MaterialChanger`, and remembers the choice. It wakes before them.
class MaterialManager : public Component {
public:
    static inline Ref<MaterialManager> instance;
    FIELDS(MaterialManager, Component)

    int isToonShading = 1;
    /// With the new `isToonShading`.
    Event<int> EventChangeMaterials;

    void ToggleMaterial();
    /// Neither look is anti-aliased.
    static void SetShading();

private:
    void Awake() override;
};

}  // namespace lantern
