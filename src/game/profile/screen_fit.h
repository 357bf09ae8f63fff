#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// The resolution for a screen of that width to height: 1280 by 720, widened or heightened to the screen's shape.
glm::ivec2 ResolutionFor(float aspectRatio);

/// Keeps the picture, and the camera beside it, fitted to a screen that may change shape. A screen narrower than
/// 16:9 gets a taller field of view, so that the sides stay in the picture.
class ScreenFit : public Component {
public:
    /// The vertical field of view at 16:9 or wider, and the most it grows to.
    Vec2 fieldOfView;
    FIELDS(ScreenFit, Component, fieldOfView)

    void Apply() const;

private:
    void Update() override { Apply(); }
};

}  // namespace lantern
