#pragma once

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/particle_system.h"

namespace lantern {

/// Draws all the particles of one view in one call, with premultiplied blending already set.
class ParticlePainter {
public:
    ParticlePainter();

    /// Lays out the particles of one view, and adds a box around each to `drawnOver`, in pixels of a picture of
    /// `size`.
    void Gather(std::span<const ParticleSystem* const> systems, const Mat4& viewProjection, Quat eyeRotation,
                glm::ivec2 size, std::vector<PixelBox>& drawnOver);
    /// Draws what was gathered last.
    void Paint(const Mat4& viewProjection);
    /// Draws a triangle without area, as `Paint` draws, and forgets what was gathered.
    void Prepare();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    void AddQuad(const ParticleSystem& system, const Particle& particle, Vec3 right, Vec3 up);

    GlProgram program_;
    GlTexture shapes_;
    GlGeometry geometry_{3, 2, 4};
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<GLuint> indexes_;
};

}  // namespace lantern
