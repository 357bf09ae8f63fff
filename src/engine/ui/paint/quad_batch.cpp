#include "engine/ui/paint/quad_batch.h"

#include <bit>
#include <map>

#include "engine/render/gl/gl_objects.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/paint/pixels.h"

namespace lantern {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kWidestPicture = 1024;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = uv;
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
    /// A sprite or a font, then a character, a size in pixels and an outline.
    using Key = std::tuple<const void*, char32_t, int, int>;

    GlProgram program{kVertexShader, kFragmentShader};
    GlTexture atlas{kAtlasSize, kAtlasSize};
    GlGeometry geometry{2, 2, 4};
    Mat4 viewProjection;
    std::vector<Vertex> vertices;
    std::vector<GLuint> indexes;

    std::map<Key, Patch> patches;
    /// The atlas fills in shelves: the pen's place, and the height of the shelf that it is on.
    glm::ivec2 pen;
    int shelfHeight = 0;

    void Flush(GLint filter = GL_LINEAR) {
        if (vertices.empty()) return;
        program.Use();
        glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        atlas.Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        geometry.Upload(vertices, indexes);
        geometry.DrawTriangles(0, static_cast<int>(indexes.size()));
        vertices.clear();
        indexes.clear();
    }

    Patch Store(const Key& key, const Bitmap& rimmed, const Rect& bounds) {
        if (pen.x + rimmed.width > kAtlasSize) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
        if (pen.y + rimmed.height > kAtlasSize) {
            // Full: start again, and whatever is still on screen comes back as it is asked for.
            Flush();
            patches.clear();
            pen = {0, 0};
            shelfHeight = 0;
        }
        atlas.Update(pen.x, pen.y, rimmed.width, rimmed.height, rimmed.bytes.data());
        const Rect uv{Vec2(pen.x + 1, pen.y + rimmed.height - 1) / float{kAtlasSize},
                      Vec2(pen.x + rimmed.width - 1, pen.y + 1) / float{kAtlasSize}};
        pen.x += rimmed.width;
        shelfHeight = std::max(shelfHeight, rimmed.height);
        return patches[key] = {uv, bounds};
    }
};

QuadBatch::QuadBatch() : state_(std::make_unique<State>()) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(const Mat4& viewProjection) {
    Flush();
    state_->viewProjection = viewProjection;
}

void QuadBatch::Flush() {
    state_->Flush();
}

QuadBatch::Patch QuadBatch::PatchOf(const Sprite& sprite, float pixelWidth) {
    const float widest = sprite ? kWidestPicture * std::min(sprite.Size().x / sprite.Size().y, 1.0F) : 0;
    const int width = RoundedWidth(std::min(pixelWidth, widest));
    const State::Key key{sprite.Identity(), 0, width, 0};
    if (const auto found = state_->patches.find(key); found != state_->patches.end()) return found->second;
    Bitmap white(1, 1);
    white.Set(0, 0, kWhite);
    return state_->Store(key, Rimmed(sprite ? sprite.Rasterise(width) : white, true), {});
}

QuadBatch::Patch QuadBatch::PatchOf(char32_t character, bool bold, int pixelSize, int outline) {
    Font& font = Font::Get(bold);
    const State::Key key{&font, character, pixelSize, outline};
    if (const auto found = state_->patches.find(key); found != state_->patches.end()) return found->second;
    const auto [bitmap, corner] = font.Rasterise(character, pixelSize, outline);
    return state_->Store(key, Rimmed(bitmap, false), {corner - Vec2(0, bitmap.height), corner + Vec2(bitmap.width, 0)});
}

void QuadBatch::Add(const Mat4& transform, const Rect& area, const Patch& patch, Color color) {
    if (area.IsEmpty() || color.a <= 0) return;
    const glm::vec4 shade(Vec3(color.r, color.g, color.b) * color.a, color.a);
    for (const GLuint corner : {0, 1, 2, 2, 1, 3})
        state_->indexes.push_back(static_cast<GLuint>(state_->vertices.size()) + corner);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 share(corner % 2, corner / 2);
        state_->vertices.push_back({Vec2(transform * glm::vec4(area.At(share), 0, 1)), patch.uv.At(share), shade});
    }
}

void QuadBatch::AddPlain(const Mat4& transform, const Rect& area, const Patch& patch, Color color) {
    constexpr float kAreaWorthADrawCall = 40'000;
    const bool large = area.Size().x * area.Size().y > kAreaWorthADrawCall;
    if (large) Flush();
    Add(transform, area, patch, color);
    if (large) state_->Flush(GL_NEAREST);
}

}  // namespace lantern
