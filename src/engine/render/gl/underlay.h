#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// Pixels from `low` up to, but not including, `high`, counted from the lower left corner.
struct PixelBox {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    PixelBox Intersect(const PixelBox& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const PixelBox&) const = default;
};

/// A picture of `size` in square cells of `side` pixels, each marked or not, row by row from the lower left.
struct CellGrid {
    glm::ivec2 size;
    int side;
    glm::ivec2 cells = (size + side - 1) / side;
    std::vector<char> marked = std::vector<char>(static_cast<std::size_t>(cells.x) * cells.y);

    /// Marks every cell that a box touches.
    void Mark(const PixelBox& box);
    /// The marked cells as few boxes of pixels: runs along each row, and rows of the same run joined; cut to the
    /// picture.
    std::vector<PixelBox> Boxes() const;
};

/// Copies the boxes of `buffers` from the target named `from` into the same places of the bound draw target. Where
/// `from` holds only part of a frame, `fromCorner` is the place in the frame of its corner.
void CopyBoxes(GLuint from, std::span<const PixelBox> boxes, GLbitfield buffers, glm::ivec2 fromCorner = {0, 0});

/// A kept picture that a frame was copied from, with the boxes that anything was drawn into since. Outside those
/// boxes the frame is still the picture, so what goes over it there can be kept over a copy of it.
struct Underlay {
    /// Owed colours come in square cells of this many pixels, counted from the lower left corner.
    static constexpr int kOwedCell = 16;

    const GlStoredTarget* picture = nullptr;
    /// Changes whenever the picture is drawn again.
    std::uint64_t serial = 0;
    std::vector<PixelBox> drawnOver;
    /// Where the frame does not hold the picture's colours yet, apart from `drawnOver`: the interface covers much of
    /// the frame with copies of its own, so they are left for it. Whatever draws there first, or hands the frame on,
    /// copies them in with `Settle`.
    std::vector<PixelBox> owed;

    /// Copies the owed colours into the bound draw target.
    void Settle() const { CopyBoxes(picture->Name(), owed, GL_COLOR_BUFFER_BIT); }
};

}  // namespace lantern
