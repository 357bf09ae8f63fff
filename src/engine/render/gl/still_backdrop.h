#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// The solid meshes that have looked exactly the same for two frames, kept as a picture with its depths. While they
/// stay so, the picture is copied into the frame instead of drawing them again: a software rasteriser usually copies
/// a frame far faster than it fills the many small triangles of still scenery. Meshes drawn over it later meet the
/// same depths, so the frame comes out as if it had been drawn whole.
///
/// Not every target takes a copy quickly: a window's own buffers may be filled pixel by pixel. So at each size, in the
/// window and off screen, the first copies are timed against drawing the picture. Where they are no quicker, the
/// scenery is drawn anew each frame until the view changes.
class StillBackdrop {
public:
    using Items = std::vector<const DrawItem*>;
    /// What draws the backdrop's items and what knows where the frame needs depths.
    struct Painters {
        std::function<void(const Items&)> solids;
        /// Over the solids, with the halos' depth testing and blending.
        std::function<void(const Items&)> halos;
        /// Called once it is known which items come with the backdrop.
        std::function<std::vector<PixelBox>()> depthsWanted;
        /// The boxes of the target outside which the halos of these items are never drawn again (`CopyBare`), apart
        /// from each other; without it, the whole target.
        std::function<std::vector<PixelBox>(const Items&)> halosCells;
    };
    /// How long `work` takes, in milliseconds, once everything sent before it is done.
    using Stopwatch = std::function<double(const std::function<void()>& work)>;

    /// Without a stopwatch, the time is that of the wall clock, waiting for the rasteriser before and after.
    explicit StillBackdrop(Stopwatch stopwatch = {});

    /// Called on a target that is to show `background` behind the list, with `view` holding all that the list's
    /// meshes are drawn with besides their own. Picks the still items, redraws them and their halos into the backdrop
    /// when they have changed, and copies the backdrop over the whole target, colours and depths. False when nothing
    /// was copied, and the target is to be cleared and the whole list drawn: too little is still, or the bound target
    /// cannot take the backdrop's depths.
    ///
    /// Depths are copied only into the boxes that `depthsWanted` gives: elsewhere nothing is drawn that would meet
    /// them. With `LeaveColours`, so are the colours, and the rest is owed (`Owed`); but a copy that is timed
    /// against drawing takes all of them, since the frame needs them all in the end.
    bool CopyIn(const DrawList& list, std::span<const std::byte> view, Color background, glm::ivec2 size,
                const Painters& painters);

    /// Whether `item` came with the backdrop this frame.
    bool Holds(const DrawItem& item) const;
    /// The picture that was copied in this frame, if any, and a count of its drawings.
    const GlStoredTarget* Picture() const { return held_.empty() ? nullptr : &*target_; }
    /// Where a box of the picture lies in `Bare()`.
    struct BarePart {
        PixelBox inPicture;
        glm::ivec2 at{0};
    };
    /// Boxes of the picture laid side by side, and the size that holds them.
    struct Packing {
        std::vector<BarePart> parts;
        glm::ivec2 size{0};
    };
    /// Lays boxes that lie apart from each other tallest first into rows as wide as the box that they span, or, where
    /// that would take more rows than the span, as they lie in it.
    static Packing Pack(std::vector<PixelBox> boxes);
    /// The picture's colours before its halos, where things drawn in front of those are to be drawn; none when it has
    /// no halos. It holds only the boxes that the halos lie in, side by side (`BareParts`), and may be larger.
    const GlStoredTarget* Bare() const { return held_.empty() || !bare_ ? nullptr : &*bare_; }
    const std::vector<BarePart>& BareParts() const { return bareParts_; }
    /// Copies the picture's colours before its halos into these boxes of the bound target, where they lie within the
    /// halos' boxes: outside them, the picture has no halos to take out.
    void CopyBare(std::span<const PixelBox> boxes) const;
    std::uint64_t Serial() const { return serial_; }

    /// Whether colours are copied in only where depths are wanted, leaving the rest of the picture to be copied in
    /// by whatever lays the frame over, which may cover much of it with copies of its own.
    void LeaveColours(bool leave) { leaveColours_ = leave; }
    /// The cells of `Underlay::kOwedCell` pixels whose colours the last `CopyIn` left to be copied in.
    const std::vector<PixelBox>& Owed() const { return owed_; }

private:
    using Look = std::vector<std::byte>;

    /// Still items with fewer triangles are drawn directly, since copying a frame costs about as much.
    static constexpr int kTrianglesWorthKeeping = 3000;
    /// The first copies after the picture was drawn are timed, and the quickest counts.
    static constexpr int kCopiesTimed = 2;
    /// Depths are copied in squares of this many pixels: each copy costs some time of its own.
    static constexpr int kDepthCell = 64;

    /// A size, and whether the target is the window's own.
    struct Place {
        glm::ivec2 size;
        bool window = false;
        bool operator==(const Place&) const = default;
    };
    struct Verdict {
        Place place;
        bool slow = false;
    };

    void Copy(std::span<const PixelBox> colours, std::span<const PixelBox> depths);
    void Judge(const Place& place);
    void Prepare(glm::ivec2 size, const GlLayout& layout);

    void Draw(const Items& still, Color background, const Painters& painters);
    /// Copies the picture's colours in these boxes into `bare_`, packed close together, before its halos go in.
    void PackBare(std::vector<PixelBox> boxes);

    std::optional<GlStoredTarget> target_;
    /// Only the parts of the picture that halos may be taken out of: halos seldom spread over all of the frame, and
    /// often leave much of the box that they span between them.
    std::optional<GlStoredTarget> bare_;
    std::vector<BarePart> bareParts_;
    /// The renderers in the picture, in drawing order; empty when there is none to copy.
    std::vector<const MeshRenderer*> held_;
    /// The still ones of the frame before.
    std::vector<const MeshRenderer*> lastStill_;
    std::map<const MeshRenderer*, Look> lastLooks_;
    Look lastView_;
    /// Set when the bound target refused the depths; from then on every frame is drawn whole.
    bool refused_ = false;
    std::uint64_t serial_ = 0;
    bool leaveColours_ = false;
    std::vector<PixelBox> owed_;

    Stopwatch stopwatch_;
    /// How long the picture took to draw, and the quickest of its copies so far, while copies into `timedAt_` are
    /// timed.
    double drawMs_ = 0;
    std::optional<double> copyMs_;
    int copiesToTime_ = 0;
    Place timedAt_;
    std::vector<Verdict> verdicts_;
};

}  // namespace lantern
