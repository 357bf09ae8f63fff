/*
 * Fits a text into its object's rectangle and draws it, or makes the rectangle follow the text.
 * Drawing and arranging share Lines(), which lays out again only when the text, style or room has
 * changed.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(Text);

const TextLayout& Text::Lines() const {
    constexpr float kSmallestShare = 0.5F;
    Vec2 room = AreaOf(Owner()).Size();
    if (fit == Fit::Width || room.x <= 0) room.x = kInfinity;
    if (fit == Fit::Height || room.y <= 0) room.y = kInfinity;
    TextLayout::Style style{fontSize, bold, lineSpacing, wrap ? room.x : kInfinity};
    if (text == laidOutText_ && style == laidOutStyle_ && room == laidOutRoom_) return lines_;

    laidOutText_ = text;
    // Stored before the loop shrinks the font, so that the next call compares like with like.
    laidOutStyle_ = style;
    laidOutRoom_ = room;
    for (;; style.fontSize -= 1) {
        lines_ = TextLayout(text, style);
        const bool fits = lines_.Size().x <= room.x && lines_.Size().y <= room.y;
        // A font size of 20 is tried down to 10, and 10 is kept even if it does not fit.
        if (fits || style.fontSize - 1 < fontSize * kSmallestShare) return lines_;
    }
}

void Text::Draw(const Brush& brush) const {
    if (!text.empty())
        Lines().Draw(brush.batch, brush.world, brush.area, align.Middle(),
                     {color, outline, brush.tint, brush.pixelsPerUnit});
}

void Text::Arrange() {
    if (fit == Fit::None) return;
    const int axis = fit == Fit::Width ? 0 : 1;
    const auto rect = GetComponent<RectTransform>();
    // Extent includes the anchor's share: with anchor 100, size 20 and text 150, size becomes 50
    // and the extent 150.
    rect->size[axis] += Lines().Size()[axis] - rect->Extent()[axis];
}

}  // namespace lantern
