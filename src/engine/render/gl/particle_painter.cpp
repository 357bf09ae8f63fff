/*
 * Turns particles into quads that face the camera and draws them with one indexed call, cutting
 * their outlines from a sheet of shapes that is computed at construction. `Gather` fills
 * `vertices_` and `indexes_` through `AddQuad`, and `Paint` uploads and draws whatever those hold,
 * so a view has to be gathered before it is painted. `Prepare` uses the same two lists for a
 * triangle of its own and leaves them empty.
 */
#include "engine/render/gl/particle_painter.h"

#include <glm/gtc/quaternion.hpp>

namespace lantern {
namespace {

constexpr int kCellSize = 64;
/// How many times longer than wide a streak is.
constexpr float kStreakLength = 4;

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
void main() { uv = corner; color = tint; gl_Position = viewProjection * vec4(position, 1.0); })";

// The tint comes premultiplied, so coverage scales all four channels and not the opacity alone.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D shapes;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(shapes, uv).a; })";

/// How much of a shape covers a point of its cell, which runs from -1 to 1. It may leave 0 to 1.
float Coverage(ParticleShape shape, Vec2 point) {
    const Vec2 away = glm::abs(point);
    // Distance inward from a circle of radius 0.97, and 0 beyond it. The gap of 0.03 is about one
    // pixel of a 64 pixel cell, which keeps round shapes off their neighbours.
    const float inside = std::max(0.97F - glm::length(point), 0.0F);
    switch (shape) {
        case ParticleShape::Glow: return inside * inside * 1.6F;
        case ParticleShape::Disc: return inside * 14;
        // Peaks at a distance of 0.85 from the centre and falls to 0 at 0.75 and 0.95. Outside the
        // circle `inside` is 0, which gives 1.4 - 1.68, below zero.
        case ParticleShape::Ring: return 1.4F - std::abs(inside - 0.12F) * 14;
        case ParticleShape::Star: return std::max((1 - std::sqrt(away.x) - std::sqrt(away.y)) * 9, inside * inside);
        case ParticleShape::Streak: return inside * 2.2F;
        case ParticleShape::Plus:
            return std::min(0.3F - std::min(away.x, away.y), 0.9F - std::max(away.x, away.y)) * 18;
        case ParticleShape::Diamond: return (0.95F - 1.7F * away.x - away.y) * 14;
        case ParticleShape::Smoke: break;
    }
    // The cosine moves the edge between distances 0.83 and 0.97 five times around, which makes the
    // lobes of the cloud.
    return (inside - 0.07F - 0.07F * std::cos(5 * std::atan2(point.y, point.x))) * 2.5F;
}

int ShapeCount() {
    return static_cast<int>(EnumValues<ParticleShape>().size());
}

Bitmap DrawShapes() {
    Bitmap sheet(kCellSize * ShapeCount(), kCellSize);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Samples pixel centres: x = 0 gives -0.984 and x = 63 gives 0.984, so a shape is
            // symmetric in its cell.
            const Vec2 point = (Vec2(x % kCellSize, y) + 0.5F) * (2.0F / kCellSize) - 1.0F;
            sheet.Set(x, y, kWhite.WithAlpha(Coverage(static_cast<ParticleShape>(x / kCellSize), point)));
        }
    }
    return sheet;
}

}  // namespace

ParticlePainter::ParticlePainter() : program_(kVertexSource, kFragmentSource), shapes_(DrawShapes()) {}

void ParticlePainter::Gather(std::span<const ParticleSystem* const> systems, const Mat4& viewProjection,
                             Quat eyeRotation, glm::ivec2 size, std::vector<PixelBox>& drawnOver) {
    vertices_.clear();
    indexes_.clear();
    const Vec3 right = eyeRotation * kRight;
    const Vec3 up = eyeRotation * kUp;
    for (const ParticleSystem* system : systems) {
        particles_.clear();
        system->Collect(particles_);
        for (const Particle& particle : particles_) AddQuad(*system, particle, right, up);
    }
    // `AddQuad` appends four vertices for each particle, so each step of four is one quad.
    for (std::size_t first = 0; first + 3 < vertices_.size(); first += 4) {
        const std::array<Vec3, 4> corners{vertices_[first].position, vertices_[first + 1].position,
                                          vertices_[first + 2].position, vertices_[first + 3].position};
        if (const auto box = DrawList::ScreenBox(viewProjection, size, corners)) drawnOver.push_back(*box);
    }
}

void ParticlePainter::Paint(const Mat4& viewProjection) {
    if (indexes_.empty()) return;
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    shapes_.Bind();
    geometry_.Upload(vertices_, indexes_);
    geometry_.DrawTriangles(0, static_cast<int>(indexes_.size()));
}

void ParticlePainter::Prepare() {
    // `Paint` returns early without indexes, so there has to be a triangle; its corners coincide,
    // and it fills no pixel.
    vertices_.assign(3, Vertex{});
    indexes_ = {0, 1, 2};
    Paint(Mat4(1));
    vertices_.clear();
    indexes_.clear();
}

void ParticlePainter::AddQuad(const ParticleSystem& system, const Particle& particle, Vec3 right, Vec3 up) {
    const bool streak = system.shape == ParticleShape::Streak;
    // A streak points along its velocity as seen on the screen; the other shapes turn by their own
    // angle.
    const float angle = streak ? std::atan2(glm::dot(particle.velocity, up), glm::dot(particle.velocity, right))
                               : particle.degrees * kDegreesToRadians;
    const float half = particle.size / 2;
    // Half of the quad's length: a streak of size 2 is 8 long and 2 wide.
    const Vec3 along = (right * std::cos(angle) + up * std::sin(angle)) * (streak ? half * kStreakLength : half);
    const Vec3 across = (up * std::cos(angle) - right * std::sin(angle)) * half;
    // Colour (1, 0.5, 0) at opacity 0.5 becomes (0.5, 0.25, 0, 0.5), or with opacity 0 when
    // additive, so that premultiplied blending keeps all of what lies behind.
    const Color color = particle.color.WithAlpha(system.additive ? 0 : 1) * particle.color.a;

    const auto first = static_cast<GLuint>(vertices_.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The shape's number picks its cell in the sheet: with eight shapes, number 2 spans 0.25
        // to 0.375.
        const Vec2 uv((static_cast<float>(ToInt(system.shape)) + corner.x) / static_cast<float>(ShapeCount()),
                      corner.y);
        vertices_.push_back({particle.position + along * (2 * corner.x - 1) + across * (2 * corner.y - 1), uv, color});
    }
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indexes_.push_back(first + corner);
}

}  // namespace lantern
