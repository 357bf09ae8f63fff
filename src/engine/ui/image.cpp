/*
 * Draws a sprite or a plain colour as up to nine quads. The area is first shrunk to the sprite's
 * shape where that must be kept, then divided along the border. Each slice is cut to the part that
 * the fill shows, and its share of the picture is cut alike.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/quad_batch.h"

namespace lantern {

REGISTER_COMPONENT(Image);

Rect Image::FilledPart(const Rect& area) const {
    // Anything not above 0, NaN included, shows nothing. FromRight with 0.25 shows x from 0.75 to
    // 1 at full height.
    const float amount = fillAmount > 0 ? std::min(fillAmount, 1.0F) : 0;
    const Vec2 from(fill == Fill::FromRight ? 1 - amount : 0, fill == Fill::FromTop ? 1 - amount : 0);
    const Vec2 to(fill == Fill::FromLeft ? amount : 1, fill == Fill::FromBottom ? amount : 1);
    return {area.At(from), area.At(to)};
}

void Image::Draw(const Brush& brush) const {
    Rect area = brush.area;
    if (area.IsEmpty() || (needsSprite && !sprite)) return;
    const float border = sprite.Border();
    if (sprite && border == 0 && !stretch) {
        const Vec2 ratio = area.Size() / sprite.Size();
        // The smaller ratio fits both sides: a 100 x 50 sprite in a 200 x 200 area has ratios 2
        // and 4, and is drawn 200 x 100 in the middle.
        const Vec2 half = sprite.Size() * std::min(ratio.x, ratio.y) / 2.0F;
        area = {area.At(Vec2(0.5F)) - half, area.At(Vec2(0.5F)) + half};
    }

    const float drawnWidth = border > 0 || stretch ? sprite.Size().x : area.Size().x;
    const QuadBatch::Patch patch = brush.batch.PatchOf(sprite, drawnWidth * brush.pixelsPerUnit);
    const Rect shown = FilledPart(area);

    // Nine slices; without a border all but the middle one are empty.
    const Vec2 corner(std::min({border, area.Size().x / 2, area.Size().y / 2}));
    const Vec2 cornerShare = border > 0 ? border / sprite.Size() : Vec2();
    const std::array<Vec2, 4> edges{area.min, area.min + corner, area.max - corner, area.max};
    const std::array<Vec2, 4> shares{Vec2(0), cornerShare, 1.0F - cornerShare, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect visible = slice.Intersect(shown);
            if (visible.IsEmpty()) continue;
            const Rect source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            // As shares of the slice, so a fill crops the picture and does not squeeze it: 25
            // units shown of 100 take the first quarter. A visible part that is not empty means
            // the slice has a size to divide by.
            const Rect cut{(visible.min - slice.min) / slice.Size(), (visible.max - slice.min) / slice.Size()};
            const bool plain = !sprite || (border > 0 && row == 1 && column == 1);
            const auto add = plain ? &QuadBatch::AddPlain : &QuadBatch::Add;
            (brush.batch.*add)(brush.world, visible, patch.Part(source).Part(cut), color * brush.tint);
        }
    }
}

}  // namespace lantern
