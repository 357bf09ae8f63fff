#include "engine/ui/paint/quad_batch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>
#include <map>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/atlas_skyline.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/paint/pixels.h"
#include "engine/ui/paint/tiled_picture.h"

namespace lantern {
namespace {

/// The atlas grows to as wide and as high as this, as it fills. Places in it are given as shares of this size in both
/// directions, and the shader scales them to the columns and rows there are, which for powers of two is exact: a grown
/// atlas samples the same pixels.
constexpr int kAtlasSize = 2048;
constexpr glm::ivec2 kFirstAtlasSize{1024, 256};
constexpr int kWidestPicture = 1024;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec2 uvScale;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = uv * uvScale;
    vColor = color;
    gl_Position = viewProjection * vec4(position, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() { result = texture(atlas, vUv) * vColor; })";

struct Vertex {
    Vec2 position;
    Vec2 uv;
    glm::vec4 color;
};

/// Widths come in steps of an eighth of an octave or so, or a growing picture would fill the atlas.
int RoundedWidth(float pixelWidth) {
    const int width = std::clamp(SaturateTo<int>(std::ceil(pixelWidth - 0.01F)), 4, kWidestPicture);
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(width))) / 8, 1);
    return (width + step - 1) / step * step;
}

/// Multiplied by opacity, inside a one-pixel rim that keeps filtering from reaching its neighbours.
Bitmap Rimmed(const Bitmap& source, bool repeatEdge) {
    Bitmap rimmed(source.width + 2, source.height + 2);
    for (int y = 0; y < rimmed.height && !source.bytes.empty(); ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            const int sourceX = std::clamp(x - 1, 0, source.width - 1);
            const int sourceY = std::clamp(y - 1, 0, source.height - 1);
            if (!repeatEdge && (sourceX != x - 1 || sourceY != y - 1)) continue;
            const std::uint8_t* from = &source.bytes[PixelIndex(source, sourceX, sourceY)];
            std::uint8_t* to = &rimmed.bytes[PixelIndex(rimmed, x, y)];
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
            to[3] = from[3];
        }
    }
    return rimmed;
}

}  // namespace

struct QuadBatch::State {
    /// Quads that are drawn alike, with the same clip and filter.
    struct Draw {
        std::optional<PixelBox> clip;
        GLint filter = GL_LINEAR;
        Mat4 viewProjection;
        int firstQuad = 0;
        int quadCount = 0;
    };
    /// Some quads of one draw, kept inside `inside` as well as the draw's own clip.
    struct Run {
        int draw = 0;
        std::optional<PixelBox> inside;
        int firstIndex = 0;
        int indexCount = 0;
    };

    GlProgram program{kVertexShader, kFragmentShader};
    GlTexture atlas{kFirstAtlasSize.x, kFirstAtlasSize.y};
    glm::ivec2 atlasSize = kFirstAtlasSize;
    GlGeometry geometry{2, 2, 4};
    Mat4 viewProjection;
    glm::ivec2 size{0};
    std::optional<PixelBox> clip;
    /// Four corners to a quad, for the whole frame.
    std::vector<Vertex> vertices;
    std::vector<Draw> draws;
    int closedQuads = 0;
    std::vector<GLuint> indexes;
    std::vector<Run> runs;

    /// Between `Begin` and `End` a frame is gathered and then laid through the kept picture; otherwise, and for the
    /// rest of a frame in which the atlas had to start again, quads are drawn as they are flushed.
    bool gathering = false;
    bool direct = true;
    /// Whether the kept picture can be trusted: not after a frame drawn directly, whose atlas may have changed.
    bool fresh = true;
    TiledPicture picture{[this](const GlPicture& from, const std::vector<PixelBox>& boxes) { Show(from, boxes); }};
    /// What the kept picture's boxes are laid with.
    GlGeometry shownGeometry{2, 2, 4};
    std::vector<Vertex> shown;
    std::vector<GLuint> shownIndexes;
    /// The frame's underlay, and whether the colours that the target owes it are in.
    const Underlay* underlay = nullptr;
    bool settled = false;

    /// A picture in the atlas: its patch, its rectangle there with its rim, and the last frame that drew it.
    struct Stored {
        Patch patch;
        glm::ivec2 at{0};
        glm::ivec2 size{0};
        std::uint64_t drawn = 0;
    };
    std::map<Key, Stored> patches;
    AtlasSkyline skyline{kFirstAtlasSize.x};
    /// Counts the frames, for what each drew.
    std::uint64_t frame = 0;
    /// Whether the atlas grew since it last tried to shrink, and the frame that it last shrank in.
    bool grew = false;
    std::optional<std::uint64_t> shrunk;

    /// Ends the draw that the latest quads belong to.
    void Close(GLint filter = GL_LINEAR) {
        const int quads = static_cast<int>(vertices.size() / 4);
        if (quads > closedQuads) draws.push_back({clip, filter, viewProjection, closedQuads, quads - closedQuads});
        closedQuads = quads;
        if (direct) SendAll();
    }

    /// Draws every quad gathered so far onto the bound target, and forgets them.
    void SendAll() {
        Settle();
        runs.clear();
        indexes.clear();
        for (int draw = 0; draw < static_cast<int>(draws.size()); ++draw) {
            runs.push_back({draw, std::nullopt, static_cast<int>(indexes.size()), 0});
            for (int quad = 0; quad < draws[draw].quadCount; ++quad) AddIndexes(draws[draw].firstQuad + quad);
            runs.back().indexCount = static_cast<int>(indexes.size()) - runs.back().firstIndex;
        }
        Send();
        vertices.clear();
        draws.clear();
        closedQuads = 0;
    }

    void Settle() {
        if (underlay && underlay->picture && !std::exchange(settled, true)) underlay->Settle();
    }

    void AddIndexes(int quad) {
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indexes.push_back(static_cast<GLuint>(4 * quad) + corner);
    }

    /// Draws the runs. Each keeps to its draw's clip and to its own box.
    void Send() {
        if (runs.empty()) return;
        program.Use();
        atlas.Bind();
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        geometry.Upload(vertices, indexes);
        glUniform2f(program.Uniform("uvScale"), static_cast<float>(kAtlasSize / atlasSize.x),
                    static_cast<float>(kAtlasSize / atlasSize.y));
        const GLint viewProjectionAt = program.Uniform("viewProjection");
        for (const Run& run : runs) {
            const Draw& draw = draws[run.draw];
            std::optional<PixelBox> box = draw.clip;
            if (run.inside) box = box ? box->Intersect(*run.inside) : *run.inside;
            if (box && box->IsEmpty()) continue;
            if (box) {
                const glm::ivec2 extent = box->high - box->low;
                glEnable(GL_SCISSOR_TEST);
                glScissor(box->low.x, box->low.y, extent.x, extent.y);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glUniformMatrix4fv(viewProjectionAt, 1, GL_FALSE, &draw.viewProjection[0][0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, draw.filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, draw.filter);
            geometry.DrawTriangles(run.firstIndex, run.indexCount);
        }
    }

    /// Blends these boxes of `from`, a picture of the viewport's size, over the bound target pixel for pixel. It takes
    /// the quads' own program, sampling the middle of each pixel, so that the driver builds no code of another
    /// program for it.
    void Show(const GlPicture& from, const std::vector<PixelBox>& boxes) {
        if (boxes.empty()) return;
        from.Bind();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawBoxes(boxes, Vec2(from.Size()), glm::vec4(1));
    }

    /// Makes the areas of the bound target, of the viewport's size, transparent. Cut to each by the scissor, a clear
    /// would be drawn with a state of its own for each area, and a software rasteriser keeps a copy of the whole state
    /// for each until the frame is drawn: some 60 to 80 KB an area. So the areas are drawn as quads of nothing,
    /// blending off, in one draw; a frame drawn again whole is cleared as it is.
    void Clear(const std::vector<TiledPicture::Redraw>& redraws) {
        glDisable(GL_SCISSOR_TEST);
        if (redraws.size() == 1 && redraws.front().area == PixelBox{{0, 0}, size}) {
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        std::vector<PixelBox> areas;
        areas.reserve(redraws.size());
        for (const TiledPicture::Redraw& redraw : redraws) areas.push_back(redraw.area);
        atlas.Bind();
        glDisable(GL_BLEND);
        DrawBoxes(areas, Vec2(size), glm::vec4(0));
    }

    /// Draws these boxes of a frame of `extent` pixels, in one draw with the quads' own program, each sampling the
    /// bound texture pixel for pixel, as a picture of that size, and multiplied by `color`. Blending is the caller's.
    void DrawBoxes(const std::vector<PixelBox>& boxes, Vec2 extent, glm::vec4 color) {
        shown.clear();
        shownIndexes.clear();
        for (const PixelBox& box : boxes) {
            const auto first = static_cast<GLuint>(shown.size());
            for (const GLuint corner : {0, 1, 2, 2, 1, 3}) shownIndexes.push_back(first + corner);
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 at(corner % 2 ? box.high.x : box.low.x, corner / 2 ? box.high.y : box.low.y);
                shown.push_back({at, at / extent, color});
            }
        }
        program.Use();
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glUniform2f(program.Uniform("uvScale"), 1, 1);
        const Mat4 pixels = glm::ortho(0.0F, extent.x, 0.0F, extent.y);
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &pixels[0][0]);
        shownGeometry.Upload(shown, shownIndexes);
        shownGeometry.DrawTriangles(0, static_cast<int>(shownIndexes.size()));
    }

    /// The frame's quads as the kept picture sees them: where each may touch, and all that its pixels depend on.
    std::vector<TiledPicture::Quad> Quads() const {
        std::vector<TiledPicture::Quad> quads(vertices.size() / 4);
        for (const Draw& draw : draws) {
            std::uint64_t state = std::hash<std::string_view>()(AsText(std::span(&draw.viewProjection, 1)));
            state = state * 31 + static_cast<std::uint64_t>(draw.filter);
            const PixelBox clipBox = draw.clip.value_or(PixelBox{{0, 0}, size});
            for (const int corner : {clipBox.low.x, clipBox.low.y, clipBox.high.x, clipBox.high.y})
                state = state * 1'000'003 + static_cast<std::uint64_t>(corner);
            for (int quad = draw.firstQuad; quad < draw.firstQuad + draw.quadCount; ++quad) {
                const std::span corners(&vertices[4 * static_cast<std::size_t>(quad)], 4);
                glm::vec2 low(std::numeric_limits<float>::max());
                glm::vec2 high(std::numeric_limits<float>::lowest());
                for (const Vertex& vertex : corners) {
                    const glm::vec4 clipped = draw.viewProjection * glm::vec4(vertex.position, 0, 1);
                    const glm::vec2 pixel = (glm::vec2(clipped) / clipped.w + 1.0F) * 0.5F * glm::vec2(size);
                    low = glm::min(low, pixel);
                    high = glm::max(high, pixel);
                }
                // A pixel is filled when its middle is inside, so a margin of one keeps every one that may be. Corners
                // far off screen, or not numbers at all, count as the whole screen.
                const glm::vec2 edge = glm::vec2(size) + 1.0F;
                if (!std::isfinite(low.x + low.y + high.x + high.y)) {
                    low = glm::vec2(-1);
                    high = edge;
                }
                low = glm::clamp(low, glm::vec2(-1), edge);
                high = glm::clamp(high, glm::vec2(-1), edge);
                const PixelBox box{glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high)) + 1};
                quads[quad] = {box.Intersect(clipBox), state ^ std::hash<std::string_view>()(AsText(corners))};
            }
        }
        return quads;
    }

    template <class Value>
    static std::string_view AsText(std::span<const Value> values) {
        const auto bytes = std::as_bytes(values);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    Patch Store(const Key& key, const Bitmap& rimmed, const Rect& bounds) {
        const glm::ivec2 size{rimmed.width, rimmed.height};
        std::optional<glm::ivec2> corner = Place(size);
        // Starting again makes room only for a picture that an empty atlas can hold.
        if (!corner && size.x <= kAtlasSize && size.y <= kAtlasSize) {
            // Full: start again, and whatever is still on screen comes back as it is asked for. What was gathered
            // so far goes out now, while the atlas still holds its pictures, and the frame is drawn directly.
            Close();
            if (!direct) SendAll();
            direct = true;
            fresh = true;
            patches.clear();
            skyline.Clear();
            corner = Place(size);
        }
        // Only a picture larger than the whole atlas fits nowhere, and the driver refuses it; sprites are kept far
        // narrower, and letters smaller.
        const glm::ivec2 at = corner.value_or(glm::ivec2(0));
        atlas.Update(at.x, at.y, rimmed.width, rimmed.height, rimmed.bytes.data());
        const Stored& stored = patches[key] = {{UvOf(at, size), bounds}, at, size, frame};
        return stored.patch;
    }

    /// The corners of a picture's inside, within its rim, as shares of the largest atlas.
    static Rect UvOf(glm::ivec2 at, glm::ivec2 size) {
        return {Vec2(at.x + 1, at.y + size.y - 1) / float{kAtlasSize},
                Vec2(at.x + size.x - 1, at.y + 1) / float{kAtlasSize}};
    }

    /// Where a picture of `size` goes, the atlas grown as far as it must be: its rows double while it is less than
    /// half as high as it is wide, and then it widens. Most screens need only a few hundred rows of half the width.
    /// None once the whole atlas has no room.
    std::optional<glm::ivec2> Place(glm::ivec2 size) {
        if (size.x > kAtlasSize || size.y > kAtlasSize) return std::nullopt;
        for (;;) {
            if (const std::optional<glm::ivec2> corner = skyline.Place(size, atlasSize.y)) return corner;
            if (atlasSize.x < kAtlasSize && (size.x > atlasSize.x || 2 * atlasSize.y >= atlasSize.x)) {
                Grow({atlasSize.x * 2, atlasSize.y});
            } else if (atlasSize.y < kAtlasSize) {
                Grow({atlasSize.x, atlasSize.y * 2});
            } else {
                return std::nullopt;
            }
        }
    }

    /// Keeps the rows that the atlas holds, at the same places.
    void Grow(glm::ivec2 size) {
        GlTexture grown(size.x, size.y);
        if (const int filled = skyline.Top(); filled > 0) atlas.CopyTo(grown, atlasSize.x, filled);
        atlas = std::move(grown);
        skyline.Widen(size.x);
        atlasSize = size;
        grew = true;
    }

    /// The size that the atlas grows to from `size`.
    static glm::ivec2 Grown(glm::ivec2 size) {
        return size.x < kAtlasSize && 2 * size.y >= size.x ? glm::ivec2(size.x * 2, size.y)
                                                           : glm::ivec2(size.x, size.y * 2);
    }

    /// After a frame that grew the atlas, where the pictures that the frame drew fit in a smaller one, with room to
    /// spare, they are copied into that one and the rest are let go: a screen left behind, such as the title once a
    /// stage is under way, keeps only what the new one shares with it, and what it loses is rasterised again should it
    /// come back. The pictures lie elsewhere, so the kept picture is drawn again whole.
    void Shrink() {
        std::vector<std::pair<const Key*, Stored*>> drawn;
        for (auto& [key, stored] : patches) {
            if (stored.drawn == frame) drawn.emplace_back(&key, &stored);
        }
        // Tallest first, which packs closest.
        std::ranges::stable_sort(drawn, std::greater{}, [](const auto& entry) { return entry.second->size.y; });
        for (glm::ivec2 size = kFirstAtlasSize; size.x * size.y < atlasSize.x * atlasSize.y; size = Grown(size)) {
            AtlasSkyline packed(size.x);
            std::vector<GlTexture::Copy> copies;
            for (const auto& [key, stored] : drawn) {
                const std::optional<glm::ivec2> corner = packed.Place(stored->size, size.y * 7 / 8);
                if (!corner) break;
                copies.push_back({stored->at, *corner, stored->size});
            }
            if (copies.size() < drawn.size()) continue;
            GlTexture smaller(size.x, size.y);
            atlas.CopyTo(smaller, copies);
            std::map<Key, Stored> kept;
            for (std::size_t index = 0; index < drawn.size(); ++index) {
                Stored moved = *drawn[index].second;
                moved.at = copies[index].to;
                moved.patch.uv = UvOf(moved.at, moved.size);
                kept.emplace(*drawn[index].first, moved);
            }
            LogInfo("the atlas shrank from {} x {} to {} x {}, keeping {} of {} pictures", atlasSize.x, atlasSize.y,
                    size.x, size.y, kept.size(), patches.size());
            patches = std::move(kept);
            atlas = std::move(smaller);
            skyline = std::move(packed);
            atlasSize = size;
            fresh = true;
            shrunk = frame;
            return;
        }
    }

    /// Lays the gathered frame through the kept picture: the quads over each changed area are drawn there again.
    void Lay() {
        const std::vector<TiledPicture::Quad> quads = Quads();
        const bool laid =
            picture.Lay(size, quads, fresh, underlay, [&](const std::vector<TiledPicture::Redraw>& redraws) {
                Clear(redraws);
                runs.clear();
                indexes.clear();
                for (const TiledPicture::Redraw& redraw : redraws) {
                    for (const int quad : redraw.quads) {
                        const int draw = DrawOf(quad);
                        if (runs.empty() || runs.back().draw != draw || runs.back().inside != redraw.area)
                            runs.push_back({draw, redraw.area, static_cast<int>(indexes.size()), 0});
                        AddIndexes(quad);
                        runs.back().indexCount = static_cast<int>(indexes.size()) - runs.back().firstIndex;
                    }
                }
                Send();
            });
        fresh = fresh && !laid;
        settled = settled || laid;
    }

    int DrawOf(int quad) const {
        const auto after = std::ranges::upper_bound(draws, quad, {}, &Draw::firstQuad);
        return static_cast<int>(after - draws.begin()) - 1;
    }
};

QuadBatch::QuadBatch() : state_(std::make_unique<State>()) {}

QuadBatch::QuadBatch(Rehearsal) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Expect(Foresight pictures) {
    foreseen_ = std::move(pictures);
}

QuadBatch::Foresight QuadBatch::TakeForesight() {
    return std::exchange(foreseen_, {});
}

void QuadBatch::Begin(const Mat4& viewProjection, const Underlay* underlay) {
    if (!state_) return;
    State& state = *state_;
    if (state.gathering) End();
    state.Close();
    state.underlay = underlay;
    state.settled = false;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    state.size = {viewport[2], viewport[3]};
    state.viewProjection = viewProjection;
    state.clip.reset();
    state.gathering = true;
    state.direct = false;
    ++state.frame;
}

void QuadBatch::Clip(const std::optional<PixelBox>& box) {
    if (!state_ || box == state_->clip) return;
    state_->Close();
    state_->clip = box;
}

void QuadBatch::Flush() {
    if (state_) state_->Close();
}

void QuadBatch::End() {
    // What was foreseen for this frame and not asked for is not kept for later ones.
    foreseen_.clear();
    if (!state_) return;
    State& state = *state_;
    state.Close();
    if (state.gathering && !state.direct) state.Lay();
    state.Settle();
    state.underlay = nullptr;
    state.vertices.clear();
    state.draws.clear();
    state.closedQuads = 0;
    state.clip.reset();
    state.gathering = false;
    state.direct = true;
    glDisable(GL_SCISSOR_TEST);
    // Growing too soon after shrinking, the atlas tries to shrink once it may.
    if (state.grew && (!state.shrunk || state.frame - *state.shrunk >= kFramesBetweenShrinks)) {
        state.grew = false;
        state.Shrink();
    }
}

void QuadBatch::Prepare(glm::ivec2 size) {
    State& state = *state_;
    // Of the kept picture's size: a driver may build code of its own for sides that are not powers of two.
    const GlPicture picture(std::max(size.x, 1), std::max(size.y, 1));
    GLint earlier = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.Target());
    state.program.Use();
    state.atlas.Bind();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::vector<Vertex> vertices(3);
    const std::vector<GLuint> indexes{0, 1, 2};
    state.geometry.Upload(vertices, indexes);
    glUniform2f(state.program.Uniform("uvScale"), 1, 1);
    const Mat4 identity(1);
    glUniformMatrix4fv(state.program.Uniform("viewProjection"), 1, GL_FALSE, &identity[0][0]);
    for (const GLint filter : {GL_LINEAR, GL_NEAREST}) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        state.geometry.DrawTriangles(0, 3);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(earlier));
    state.picture.Prepare(picture);
}

int QuadBatch::RedrawnTiles() const {
    return state_ ? state_->picture.RedrawnTiles() : 0;
}

int QuadBatch::CopiedTiles() const {
    return state_ ? state_->picture.CopiedTiles() : 0;
}

glm::ivec2 QuadBatch::AtlasSize() const {
    return state_ ? state_->atlasSize : glm::ivec2(0);
}

template <class Rasterise>
QuadBatch::Patch QuadBatch::PatchFor(const Key& key, const Rasterise& rasterise) {
    if (!state_) {
        if (!foreseen_.contains(key)) foreseen_.emplace(key, rasterise());
        return {};
    }
    if (const auto found = state_->patches.find(key); found != state_->patches.end()) {
        found->second.drawn = state_->frame;
        return found->second.patch;
    }
    if (auto foreseen = foreseen_.extract(key))
        return state_->Store(key, foreseen.mapped().rimmed, foreseen.mapped().bounds);
    const Rasterised made = rasterise();
    return state_->Store(key, made.rimmed, made.bounds);
}

QuadBatch::Patch QuadBatch::PatchOf(const Sprite& sprite, float pixelWidth) {
    const float widest = sprite ? kWidestPicture * std::min(sprite.Size().x / sprite.Size().y, 1.0F) : 0;
    const int width = RoundedWidth(std::min(pixelWidth, widest));
    return PatchFor({sprite.Identity(), 0, width, 0}, [&] {
        Bitmap white(1, 1);
        white.Set(0, 0, kWhite);
        return Rasterised{Rimmed(sprite ? sprite.Rasterise(width) : white, true), {}};
    });
}

QuadBatch::Patch QuadBatch::PatchOf(char32_t character, bool bold, int pixelSize, int outline) {
    Font& font = Font::Get(bold);
    return PatchFor({&font, character, pixelSize, outline}, [&] {
        const auto [bitmap, corner] = font.Rasterise(character, pixelSize, outline);
        return Rasterised{Rimmed(bitmap, false), {corner - Vec2(0, bitmap.height), corner + Vec2(bitmap.width, 0)}};
    });
}

void QuadBatch::Add(const Mat4& transform, const Rect& area, const Patch& patch, Color color) {
    if (!state_ || area.IsEmpty() || color.a <= 0) return;
    const glm::vec4 shade(Vec3(color.r, color.g, color.b) * color.a, color.a);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 share(corner % 2, corner / 2);
        state_->vertices.push_back({Vec2(transform * glm::vec4(area.At(share), 0, 1)), patch.uv.At(share), shade});
    }
}

void QuadBatch::AddPlain(const Mat4& transform, const Rect& area, const Patch& patch, Color color) {
    if (!state_) return;
    constexpr float kAreaWorthADrawCall = 40'000;
    const bool large = area.Size().x * area.Size().y > kAreaWorthADrawCall;
    if (large) state_->Close();
    Add(transform, area, patch, color);
    if (large) state_->Close(GL_NEAREST);
}

}  // namespace lantern
