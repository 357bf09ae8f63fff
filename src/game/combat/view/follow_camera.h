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

    /// How far the view may stray from where the scene put it, along the camera's own sideways and upward axes, so
    /// that a long drag cannot leave the battlefield behind. A zero side is not bounded.
    Vec2 reach{0, 0};
    FIELDS(FollowCamera, Component, reach)

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Camera> cam;
    /// Where the scene put the camera.
    Vec3 home;
    Vec2 mouseDownPos;
    /// One millimetre.
    float MINIMUM_SCROLL_START_DRAG_DISTANCE_THRESHOLD = 0;
    bool drag = false;
};

}  // namespace lantern
