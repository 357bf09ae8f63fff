/*
 * Tracks the enabled pieces in a shared list and reports their areas as upright boxes in world
 * space.
 */
#include "game/combat/view/keep_texts_clear.h"

#include "engine/scene/running.h"
#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(KeepTextsClear);

std::vector<Rect> KeepTextsClear::Areas() {
    std::vector<Rect> areas;
    for (const KeepTextsClear* piece : Running<KeepTextsClear>()) {
        const GameObject& object = piece->Owner();
        const Rect area = AreaOf(object);
        const Mat4 world = object.WorldMatrix();
        // Starts inside out, so that the first corner sets both ends.
        Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are (0,0), (1,0), (0,1) and (1,1); a rotated area may reach farthest
            // with any of them.
            const Vec2 point(world * glm::vec4(area.At(Vec2(corner % 2, corner / 2)), 0, 1));
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        if (!bounds.IsEmpty()) areas.push_back(bounds);
    }
    return areas;
}

void KeepTextsClear::OnEnable() {
    Running<KeepTextsClear>().push_back(this);
}

void KeepTextsClear::OnDisable() {
    // The list holds raw pointers, so a piece has to leave it before it goes.
    std::erase(Running<KeepTextsClear>(), this);
}

}  // namespace lantern
