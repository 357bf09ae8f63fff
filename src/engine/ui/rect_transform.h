#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace lantern {

/// Makes its object a rectangle anchored in its parent's, y up. The object's position is its pivot.
class RectTransform : public Component, public Placement {
public:
    Anchor anchor;
    /// The point of its own that `pos` places. Without one it is the middle of the anchor, so that a
    /// rectangle anchored at the top left hangs from its own top left corner.
    std::optional<Vec2> pivot;
    /// From the anchor to the pivot.
    Vec2 pos;
    /// What it adds to the size of its anchor: its whole size along an axis that does not stretch.
    Vec2 size;
    /// Shrinks the parent's rectangle before the anchor applies: left, top, right, bottom.
    std::array<float, 4> margin{};
    FIELDS(RectTransform, Component, anchor, pivot, pos, size, margin)

    Vec2 Pivot() const { return pivot.value_or(anchor.Middle()); }
    /// The size that it has now.
    Vec2 Extent() const { return AnchorArea().Size() + size; }

    /// From the anchor's corners to its own. Setting one leaves the other where it is.
    Vec2 OffsetMin() const { return pos - size * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + size; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    Vec3 PlacedPosition() const override;
    void Place(Vec3 localPosition) override;
    Rect Area() const override;

protected:
    void OnAttach() override { Owner().SetPlacement(this); }

private:
    Rect AnchorArea() const;
    void SetOffsets(Vec2 min, Vec2 max);
};

/// An object's rectangle in its own coordinates. One without a rectangle passes on its parent's.
Rect AreaOf(const GameObject& object);

}  // namespace lantern
