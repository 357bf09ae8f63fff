#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/underlay.h"

namespace lantern {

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
    /// A part of the kept picture for the painter to make transparent and draw again, with the quads over it in order.
    struct Redraw {
        PixelBox area;
        std::vector<int> quads;
    };
    /// Makes each area of the target that is bound transparent, then draws its quads over it, kept inside it.
    using Painter = std::function<void(const std::vector<Redraw>&)>;
    /// Blends these boxes of a picture over the bound target, pixel for pixel, as premultiplied "over"; the viewport
    /// is the picture's. An empty box draws triangles without area.
    using Shower = std::function<void(const GlPicture&, const std::vector<PixelBox>&)>;

    explicit TiledPicture(Shower show);
    ~TiledPicture();

    /// Brings the kept picture up to date with this frame's quads and lays it over the bound target. Nothing is
    /// taken from earlier frames when `fresh`, or when the size has changed. False for an empty size, which keeps
    /// nothing.
    ///
    /// Where the target is still a copy of `underlay`'s picture, the kept picture is laid over a copy of that of its
    /// own, tiles of which are then copied in: a software rasteriser copies far faster than it blends. The colours
    /// that the target owes are copied in too, where no such tile covers them.
    bool Lay(glm::ivec2 size, std::span<const Quad> quads, bool fresh, const Underlay* underlay, const Painter& paint);

    /// Lays triangles without area from `picture` over the bound target, as `Lay` lays the kept picture.
    void Prepare(const GlPicture& picture);

    /// Tiles drawn again by the last `Lay`, tiles that anything was over, and those of them that were copied in.
    int RedrawnTiles() const { return redrawn_; }
    int CoveredTiles() const { return covered_; }
    int CopiedTiles() const { return copied_; }

private:
    /// Lays these parts of the kept picture over the bound target.
    void Show(const std::vector<PixelBox>& boxes);
    /// Lays the covered tiles over the target, copying in those that are over nothing but the underlay.
    void ShowOver(const Underlay& underlay, const std::vector<char>& covered, bool fresh);

    glm::ivec2 tiles_{0};
    std::optional<GlPicture> picture_;
    std::vector<std::uint64_t> looks_;
    Shower show_;
    int redrawn_ = 0;
    int covered_ = 0;
    int copied_ = 0;

    /// The kept picture laid over a copy of an underlay's picture, in the layout of the target, without depths.
    std::optional<GlStoredTarget> over_;
    const GlStoredTarget* overOf_ = nullptr;
    std::uint64_t overSerial_ = 0;
    /// For each tile of `over_`, whether it is made, and the look of the kept picture's tile that it was made with.
    std::vector<char> overMade_;
    std::vector<std::uint64_t> overLooks_;
};

}  // namespace lantern
