/*
 * Finds a rectangle from its anchor within the parent's rectangle, and turns positions into `pos`
 * and back. AreaOf climbs to the nearest object with a placement, so a stretched rectangle may
 * depend on a chain of parents.
 */
#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(RectTransform);

Rect AreaOf(const GameObject& object) {
    if (const Placement* placement = object.GetPlacement()) return placement->Area();
    const auto parent = object.Parent();
    return parent ? AreaOf(*parent) : Rect();
}

Rect RectTransform::AnchorArea() const {
    const auto parent = Owner().Parent();
    const Rect whole = parent ? AreaOf(*parent) : Rect();
    // With y up, the lower corner takes the left and bottom margins, the upper one the right and
    // top.
    const Rect inner{whole.min + Vec2(margin[0], margin[3]), whole.max - Vec2(margin[2], margin[1])};
    return {inner.At(anchor.min), inner.At(anchor.max)};
}

Vec3 RectTransform::PlacedPosition() const {
    return {AnchorArea().At(Pivot()) + pos, 0};
}

void RectTransform::Place(Vec3 localPosition) {
    pos = Vec2(localPosition) - AnchorArea().At(Pivot());
}

// Counted from the pivot: size (100, 40) with pivot (0, 1) spans (0, -40) to (100, 0).
Rect RectTransform::Area() const {
    // A rectangle that does not stretch need not ask its parents.
    const Vec2 extent = anchor.min == anchor.max ? size : Extent();
    return {-extent * Pivot(), extent * (1.0F - Pivot())};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    size = max - min;
    pos = min + size * Pivot();
}

}  // namespace lantern
