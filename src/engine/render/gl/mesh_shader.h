#pragma once

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// One of the programs that draw meshes, with the places of its uniforms. All the work that can be is done
/// for each vertex, because without a graphics card every instruction for a pixel counts.
struct MeshShader {
    /// `Flat` and `Glow` ignore the light; `Glow` leaves the target's opacity alone, and so adds.
    enum class Kind { Toon, Outline, Plain, Flat, Glow, Shadow };

    /// One program serves posed and still meshes alike, since a driver without a graphics card compiles each
    /// program that it meets, which on a first start takes longer than many frames' worth of the look-ups that still
    /// meshes could skip. Each vertex of a still mesh takes the first three rows, whatever joint it names.
    explicit MeshShader(Kind kind);

    GlProgram program;
    GLint viewProjection = program.Uniform("viewProjection");
    /// Three rows for each joint, from the model to the world.
    GLint rows = program.Uniform("rows");
    GLint tint = program.Uniform("tint");
    GLint toSun = program.Uniform("toSun");
    GLint toEye = program.Uniform("toEye");
    GLint sun = program.Uniform("sun");
    GLint ambient = program.Uniform("ambient");
    GLint outlineWidth = program.Uniform("outlineWidth");
    GLint jointed = program.Uniform("jointed");
};

}  // namespace lantern
