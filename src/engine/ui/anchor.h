#pragma once

#include "engine/core/math.h"

namespace lantern {

struct Document;

/// A stretch of a parent rectangle in shares of its sides, y up; a point when `min` equals `max`.
/// Content writes it as center, left, right, top, bottom, topLeft, topRight, bottomLeft or bottomRight;
/// as fill, fillX, fillY, fillTop, fillBottom, fillLeft or fillRight; or as two or four numbers.
struct Anchor {
    Vec2 min{0.5F};
    Vec2 max{0.5F};

    static Anchor FromDocument(const Document& source);

    Vec2 Middle() const { return (min + max) / 2.0F; }
};

}  // namespace lantern
