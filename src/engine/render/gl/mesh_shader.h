#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// One of the programs that draw meshes, with the places of its uniforms. All the work that can be is done
/// for each vertex, because without a graphics card every instruction for a pixel counts.
struct MeshShader {
    /// `Flat` and `Glow` ignore the light; `Glow` leaves the target's opacity alone, and so adds.
    enum class Kind { Toon, Outline, Plain, Flat, Glow, Shadow };

    /// The fragment program of the kinds whose pixels take the colour that their vertices gave, for them to share:
    /// a driver that builds code for each program's pixels when it first draws then builds it once for them all.
    static std::shared_ptr<const GlStageProgram> PassingColourOn();
    static bool PassesColourOn(Kind kind) { return kind != Kind::Toon && kind != Kind::Shadow; }

    /// One program serves posed and still meshes alike, since a driver without a graphics card compiles each
    /// program that it meets, which on a first start takes longer than many frames' worth of the look-ups that still
    /// meshes could skip. Each vertex of a still mesh takes the first three rows, whatever joint it names. Given
    /// `passingColourOn`, a kind that passes its colour on draws with that in a pipeline of its own vertex program.
    explicit MeshShader(Kind kind, std::shared_ptr<const GlStageProgram> passingColourOn = nullptr);

    void Use() const { pipeline ? pipeline->Use() : program->Use(); }
    GLint Uniform(const char* name) const { return vertex ? vertex->Uniform(name) : program->Uniform(name); }

    std::optional<GlProgram> program;
    std::shared_ptr<const GlStageProgram> vertex;
    std::optional<GlPipeline> pipeline;
    GLint viewProjection = -1;
    /// Three rows for each joint, from the model to the world.
    GLint rows = -1;
    GLint tint = -1;
    GLint toSun = -1;
    GLint toEye = -1;
    GLint sun = -1;
    GLint ambient = -1;
    GLint outlineWidth = -1;
    GLint jointed = -1;
};

}  // namespace lantern
