#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Camera;

/// Scrolls the camera on its object like a joystick: for as long as a drag is held away from where it
/// began, and the faster the farther.
class FollowCamera : public Component {
public:
    static constexpr float CAMERA_SCROLL_SENSITIVITY_MULTIFLIER = 0.1F;
    static constexpr float SCROLL_SPEED_FACTOR = 1.5F;

    FIELDS(FollowCamera, Component)

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Camera> cam;
    Vec2 mouseDownPos;
    /// One millimetre.
    float MINIMUM_SCROLL_START_DRAG_DISTANCE_THRESHOLD = 0;
    bool drag = false;
};

}  // namespace lantern
