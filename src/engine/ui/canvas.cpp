/*
 * Keeps the running canvases in a scene list and fits them to the screen with one scale for both
 * axes.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/running.h"
#include "engine/scene/screen.h"

namespace lantern {

REGISTER_COMPONENT(Canvas);

std::vector<Canvas*> Canvas::AllRunning() {
    std::vector<Canvas*> canvases = Running<Canvas>();
    // Stable, so canvases of equal order stay as they were enabled.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (Canvas* canvas : canvases) canvas->FitScreen();
    return canvases;
}

float Canvas::Scale() const {
    const Vec2 ratio = Screen::Current().Size() / reference;
    // The smaller ratio keeps the whole reference visible: 1600 by 900 over 800 by 600 gives 1.5,
    // not 2.
    return std::min(ratio.x, ratio.y);
}

Vec3 Canvas::PlacedPosition() const {
    return {Screen::Current().Size() / 2.0F, 0};
}

Rect Canvas::Area() const {
    const Vec2 half = Screen::Current().Size() / (2 * Scale());
    return {-half, half};
}

void Canvas::OnEnable() {
    Running<Canvas>().push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(Running<Canvas>(), this);
}

}  // namespace lantern
