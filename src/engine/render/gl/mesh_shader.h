#pragma once

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// One of the programs that draw meshes, with the places of its uniforms. All the work that can be is done
/// for each vertex, because without a graphics card every instruction for a pixel counts.
struct MeshShader {
    /// `Flat` and `Glow` ignore the light; `Glow` leaves the target's opacity alone, and so adds.
    enum class Kind { Toon, Outline, Plain, Flat, Glow, Shadow };

    /// Without joints it skips a look-up for each vertex.
    MeshShader(Kind kind, bool jointed);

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
};

}  // namespace lantern
