#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/ui/paint/tiled_picture.h"
#include "engine/ui/sprite.h"

namespace lantern {

/// Draws textured, blended quads in the order given. Every
/// picture and glyph is rasterised at the size it is drawn at, into one atlas, so that a whole screen
/// takes only a few draw calls. A frame between `Begin` and `End` goes through a kept picture, in which only what
/// changed since the last frame is drawn again.
class QuadBatch {
public:
    /// A picture in the atlas. It is good until the next one is asked for.
    struct Patch {
        /// Its lower left and upper right corners in the atlas.
        Rect uv;
        /// A glyph's rectangle from the pen, in pixels.
        Rect bounds;

        /// The part between two shares of its sides.
        Patch Part(const Rect& shares) const { return {{uv.At(shares.min), uv.At(shares.max)}, bounds}; }
    };

    /// Of a picture: its sprite, nothing, its width in pixels, nothing; of a glyph: its font, the character, its size
    /// in pixels and its outline.
    using Key = std::tuple<const void*, char32_t, int, int>;
    /// A picture or a glyph as the atlas takes it, within its rim.
    struct Rasterised {
        Bitmap rimmed;
        Rect bounds;
    };
    /// Pictures and glyphs rasterised ahead of the frame that asks for them.
    using Foresight = std::map<Key, Rasterised>;
    /// Tells a batch that only rasterises what it is asked for, with no GL, and draws nothing.
    struct Rehearsal {};

    QuadBatch();
    explicit QuadBatch(Rehearsal);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// What a rehearsal rasterised, in place of rasterising it again when the next frame asks for it. What that
    /// frame does not ask for is dropped after it.
    void Expect(Foresight pictures);
    /// What a rehearsal has rasterised so far; it starts again from nothing.
    Foresight TakeForesight();

    /// Starts a frame over the bound target's viewport, which starts at the target's corner; its quads are seen
    /// through `viewProjection`. Where the target is still a copy of `underlay`'s picture, what goes over it is kept
    /// over a copy of its own and copied in; the colours that the target owes it are copied in before any quad is
    /// drawn over them. The underlay must last until `End`.
    void Begin(const Mat4& viewProjection, const Underlay* underlay = nullptr);
    /// Later quads are cut to `box`, in pixels of the viewport, or not at all.
    void Clip(const std::optional<PixelBox>& box);
    /// Ends a run of quads that are drawn alike.
    void Flush();
    /// Draws the frame.
    void End();
    /// Draws triangles without area as a frame of `size` pixels draws its quads, and then lays them over the bound
    /// target, leaving blending on.
    void Prepare(glm::ivec2 size);
    /// Tiles of the kept picture that the last frame drew again, and those that it copied in over an underlay.
    int RedrawnTiles() const;
    int CopiedTiles() const;
    /// The atlas's columns and rows. It starts half as wide as it grows, so that a screen of few pictures takes
    /// little memory, and a frame that grew it leaves it as small as the pictures that the frame drew allow; within
    /// `kFramesBetweenShrinks` frames of its last shrinking, the first frame after them does.
    glm::ivec2 AtlasSize() const;
    /// Some ten seconds at 60 frames a second: screens that take turns and fit in the atlas only together would
    /// otherwise have their pictures rasterised again at every turn.
    static constexpr int kFramesBetweenShrinks = 600;

    /// An empty sprite gives plain white.
    Patch PatchOf(const Sprite& sprite, float pixelWidth);
    Patch PatchOf(char32_t character, bool bold, int pixelSize, int outline);

    /// `area` lies in the xy plane of `transform`.
    void Add(const Mat4& transform, const Rect& area, const Patch& patch, Color color);
    /// The same for a patch without detail, such as the middle of a panel. A large one is drawn unfiltered, which
    /// a software rasteriser does much faster.
    void AddPlain(const Mat4& transform, const Rect& area, const Patch& patch, Color color);

private:
    struct State;
    /// The patch of `key`, rasterised by `rasterise` unless it is in the atlas or was foreseen.
    template <class Rasterise>
    Patch PatchFor(const Key& key, const Rasterise& rasterise);

    /// None in a rehearsal.
    std::unique_ptr<State> state_;
    Foresight foreseen_;
};

}  // namespace lantern
