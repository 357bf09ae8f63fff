/*
 * Keeps a drawn frame as a picture cut into square tiles, so that only tiles whose quads changed
 * are painted again. `Lay` folds the looks of the quads into one hash per tile, compares the
 * hashes with those of the call before, and hands the differing areas to the painter. It then
 * shows the tiles that hold quads on the framebuffer bound on entry. Over an underlay of the same
 * size, `ShowOver` takes that last step, keeping finished tiles already blended over the underlay
 * so that they can be copied.
 */
#include "engine/ui/paint/tiled_picture.h"

#include <algorithm>
#include <utility>

namespace lantern {
namespace {

// The result depends on order, so two overlapping quads that swap places change a tile's hash, and
// equal quads do not cancel out as under a plain xor.
std::uint64_t Mixed(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

/// The marked tiles as few boxes of pixels.
std::vector<PixelBox> Boxes(std::vector<char> marked, glm::ivec2 size) {
    CellGrid grid{size, TiledPicture::kTile};
    grid.marked = std::move(marked);
    return grid.Boxes();
}

}  // namespace

TiledPicture::TiledPicture(Shower show) : show_(std::move(show)) {}

TiledPicture::~TiledPicture() = default;

bool TiledPicture::Lay(glm::ivec2 size, std::span<const Quad> quads, bool fresh, const Underlay* underlay,
                       const Painter& paint) {
    // Reset before the early return, so that an empty frame reports no tiles.
    redrawn_ = covered_ = copied_ = 0;
    if (size.x <= 0 || size.y <= 0) return false;
    if (!picture_ || picture_->Size() != size) {
        picture_.emplace(size.x, size.y);
        fresh = true;
    }
    // Rounds up, so a partial tile at the edge counts: were `kTile` 64, a width of 130 would give
    // (130 + 63) / 64 = 3 columns.
    tiles_ = (size + kTile - 1) / kTile;
    const auto tileCount = static_cast<std::size_t>(tiles_.x) * tiles_.y;
    if (looks_.size() != tileCount) fresh = true;

    std::vector<std::uint64_t> looks(tileCount, 0);
    std::vector<int> counts(tileCount, 0);
    for (const Quad& quad : quads) {
        // Cutting to the picture keeps the tile indices below in range.
        const PixelBox box = quad.box.Intersect({{0, 0}, size});
        if (box.IsEmpty()) continue;
        // `high` is exclusive: with tiles of 64, a box ending at 128 stops in tile 127 / 64 = 1.
        for (int y = box.low.y / kTile; y <= (box.high.y - 1) / kTile; ++y) {
            for (int x = box.low.x / kTile; x <= (box.high.x - 1) / kTile; ++x) {
                const int tile = y * tiles_.x + x;
                looks[tile] = Mixed(looks[tile], quad.look);
                ++counts[tile];
            }
        }
    }
    std::vector<char> changed(tileCount);
    // A tile whose last quad has gone falls back to 0 and so differs too, which gets its old
    // content repainted. `fresh` is tested first, so `looks_` is not read when its length differs.
    for (std::size_t tile = 0; tile < tileCount; ++tile) changed[tile] = fresh || looks[tile] != looks_[tile];
    looks_ = std::move(looks);

    std::vector<Redraw> redraws;
    for (const PixelBox& area : Boxes(changed, size)) {
        Redraw& redraw = redraws.emplace_back(Redraw{area, {}});
        // Unchanged quads that touch the area are listed too, since all of it is repainted;
        // ascending indices keep the blending order.
        for (int index = 0; index < static_cast<int>(quads.size()); ++index) {
            if (!quads[index].box.Intersect(area).IsEmpty()) redraw.quads.push_back(index);
        }
    }
    redrawn_ = static_cast<int>(std::ranges::count(changed, 1));

    if (!redraws.empty()) {
        GLint earlier = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlier);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_->Target());
        glViewport(0, 0, size.x, size.y);
        paint(redraws);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(earlier));
    }

    std::vector<char> covered(tileCount);
    // Judged by count, because a hash of 0 does not prove that a tile is empty.
    for (std::size_t tile = 0; tile < tileCount; ++tile) covered[tile] = counts[tile] > 0;
    covered_ = static_cast<int>(std::ranges::count(covered, 1));
    if (underlay && underlay->picture && underlay->picture->Size() == size) {
        ShowOver(*underlay, covered, fresh);
    } else {
        // Owed colours must be in place before quads blend over them.
        if (underlay && underlay->picture) underlay->Settle();
        Show(Boxes(covered, size));
    }
    return true;
}

void TiledPicture::ShowOver(const Underlay& underlay, const std::vector<char>& covered, bool fresh) {
    const glm::ivec2 size = picture_->Size();
    const std::size_t tileCount = covered.size();
    const GlLayout bound = GlLayout::OfBound();
    const GlLayout layout{GL_NONE, bound.bgra, bound.topFirst};
    if (!over_ || over_->Size() != size || over_->Layout() != layout) {
        over_.emplace(size.x, size.y, layout);
        fresh = true;
    }
    // Tiles in `over_` contain the underlay's colours, so another picture or serial makes them all
    // stale.
    if (fresh || overOf_ != underlay.picture || overSerial_ != underlay.serial || overMade_.size() != tileCount) {
        overMade_.assign(tileCount, 0);
        overLooks_.assign(tileCount, 0);
    }
    overOf_ = underlay.picture;
    overSerial_ = underlay.serial;

    CellGrid drawnOver{size, kTile};
    for (const PixelBox& box : underlay.drawnOver) drawnOver.Mark(box);
    static_assert(kTile == Underlay::kOwedCell);
    CellGrid owed{size, kTile};
    for (const PixelBox& box : underlay.owed) owed.Mark(box);
    std::vector<char> blended(tileCount);
    std::vector<char> copied(tileCount);
    std::vector<char> made(tileCount);
    // Owed colours that no copy of a tile brings in. Nothing was drawn over them, so no tile blends over them.
    std::vector<char> settled(tileCount);
    for (std::size_t tile = 0; tile < tileCount; ++tile) {
        settled[tile] = owed.marked[tile];
        if (!covered[tile]) continue;
        // The target no longer matches the underlay here, and a copy would wipe out what was drawn
        // since; the quads are blended onto it instead.
        if (drawnOver.marked[tile]) {
            blended[tile] = 1;
            continue;
        }
        // The copy already carries the underlay's colours, so it pays what is owed.
        settled[tile] = 0;
        copied[tile] = 1;
        // An unchanged tile is still copied to the target, but not composed again.
        if (overMade_[tile] && overLooks_[tile] == looks_[tile]) continue;
        made[tile] = 1;
        overMade_[tile] = 1;
        overLooks_[tile] = looks_[tile];
    }
    copied_ = static_cast<int>(std::ranges::count(copied, 1));

    GLint drawTarget = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawTarget);
    // The scissor test would also cut the framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
    if (const std::vector<PixelBox> boxes = Boxes(made, size); !boxes.empty()) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, over_->Name());
        // The underlay goes in first, replacing the tile's former blend; otherwise the quads would
        // blend over their own earlier result.
        CopyBoxes(underlay.picture->Name(), boxes, GL_COLOR_BUFFER_BIT);
        Show(boxes);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawTarget));
    }
    Show(Boxes(blended, size));
    // Copies wait for all that was drawn before them, so they come last.
    CopyBoxes(over_->Name(), Boxes(copied, size), GL_COLOR_BUFFER_BIT);
    CopyBoxes(underlay.picture->Name(), Boxes(settled, size), GL_COLOR_BUFFER_BIT);
}

void TiledPicture::Prepare(const GlPicture& picture) {
    show_(picture, {PixelBox{}});
}

void TiledPicture::Show(const std::vector<PixelBox>& boxes) {
    if (boxes.empty()) return;
    const glm::ivec2 size = picture_->Size();
    glViewport(0, 0, size.x, size.y);
    show_(*picture_, boxes);
}

}  // namespace lantern
