/*
 * Turns a held drag into a steady camera motion. A press off the interface starts the drag and
 * notes its point; from then on Update moves the camera against the pointer's offset from that
 * unchanged point, not from the last frame's. The result is then kept within reach of home.
 */
#include "game/combat/view/follow_camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"

namespace lantern {

REGISTER_COMPONENT(FollowCamera);

void FollowCamera::Start() {
    cam = GetComponent<Camera>();
    home = Owner().Position();
    // An inch has 2.54 centimetres, so at 254 dpi the threshold is 10 pixels.
    MINIMUM_SCROLL_START_DRAG_DISTANCE_THRESHOLD = Screen::Current().dpi * 0.1F / 2.54F;
    mouseDownPos = Input::Current().pointer;
}

void FollowCamera::Update() {
    const Input& input = Input::Current();
    if (input.touches.size() > 1) return;
    const auto touchIs = [&](TouchPhase phase) { return !input.touches.empty() && input.touches[0].phase == phase; };
    if (input.pointerWentDown || touchIs(TouchPhase::Began)) {
        mouseDownPos = input.pointer;
        // A press on the interface is its own: scrolling a list leaves the battlefield where it is.
        drag = !EventSystem::Current().PressWasOnInterface();
    } else if (input.pointerWentUp || touchIs(TouchPhase::Ended)) {
        drag = false;
    }
    if (!drag || glm::distance(input.pointer, mouseDownPos) <= MINIMUM_SCROLL_START_DRAG_DISTANCE_THRESHOLD) return;

    const Vec3 position = Owner().Position();
    const Vec3 way =
        cam->ScreenToWorldPoint({input.pointer, position.z}) - cam->ScreenToWorldPoint({mouseDownPos, position.z});
    const Vec3 wanted =
        position - Owner().Rotation() * way * (CAMERA_SCROLL_SENSITIVITY_MULTIFLIER * SCROLL_SPEED_FACTOR);
    // The conjugate undoes the camera's rotation, so the clamp works along its own axes: with a
    // reach of 5 sideways, 7 becomes 5, while depth passes through.
    Vec3 strayed = glm::conjugate(Owner().Rotation()) * (wanted - home);
    for (const int axis : {0, 1})
        if (reach[axis] > 0) strayed[axis] = std::clamp(strayed[axis], -reach[axis], reach[axis]);
    Owner().SetPosition(home + Owner().Rotation() * strayed);
}

}  // namespace lantern
