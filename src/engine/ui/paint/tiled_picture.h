#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// Pixels from `low` up to, but not including, `high`.
struct PixelBox {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    PixelBox Intersect(const PixelBox& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool operator==(const PixelBox&) const = default;
};

/// The interface's picture, kept from one frame to the next in square tiles. Most of a screen stays as it was, so
/// only the tiles whose quads changed are drawn again, and then the kept picture is laid over the frame in one pass.
/// Since every quad blends as premultiplied "over", that gives the colours that blending the quads there would,
/// give or take the rounding of a step.
class TiledPicture {
public:
    static constexpr int kTile = 16;

    /// A quad of the frame, in drawing order.
    struct Quad {
        /// Every pixel that it may touch.
        PixelBox box;
        /// Everything that its pixels depend on: its corners, its picture, its clip and its filter.
        std::uint64_t look = 0;
    };
    /// A part of the kept picture to draw again, cleared, with the quads over it in order.
    struct Redraw {
        PixelBox area;
        std::vector<int> quads;
    };
    /// Draws the quads of each area, kept inside it, into the target that is bound.
    using Painter = std::function<void(const std::vector<Redraw>&)>;

    TiledPicture();
    ~TiledPicture();

    /// Brings the kept picture up to date with this frame's quads and lays it over the bound target. Nothing is
    /// taken from earlier frames when `fresh`, or when the size has changed. False for an empty size, which keeps
    /// nothing.
    bool Lay(glm::ivec2 size, std::span<const Quad> quads, bool fresh, const Painter& paint);

    /// Tiles drawn again by the last `Lay`, and tiles that anything was over.
    int RedrawnTiles() const { return redrawn_; }
    int CoveredTiles() const { return covered_; }

private:
    struct Copier;

    /// Lays these parts of the kept picture over the bound target.
    void Show(const std::vector<PixelBox>& boxes);

    glm::ivec2 tiles_{0};
    std::optional<GlPicture> picture_;
    std::vector<std::uint64_t> looks_;
    std::unique_ptr<Copier> copier_;
    int redrawn_ = 0;
    int covered_ = 0;
};

}  // namespace lantern
