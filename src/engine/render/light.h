#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lantern {

ENUM(LightShadows, None, Hard);

/// Sunlight along its object's forward axis. Of several running lights the one enabled last counts.
/// Shadows fall on the ground plane, y = 0.
class Light : public Component {
public:
    Color color{0.5F, 0.47F, 0.4F, 1};
    /// What reaches the sides that face away.
    Color ambient{0.6F, 0.6F, 0.72F, 1};
    LightShadows shadows = LightShadows::None;
    /// Shadowed ground is no brighter than this.
    Color shadowColor{0.16F, 0.15F, 0.27F, 1};
    FIELDS(Light, Component, color, ambient, shadows, shadowColor)

    /// None in a scene without a running light, which is drawn as if lit from over the camera's shoulder.
    static Ref<Light> Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
