#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/gl_objects.h"

namespace lantern {

/// What draws one kind of mesh, a program of its own or a pipeline of programs that kinds share, with the places of its
/// uniforms. All the work that can be is done for each vertex, because without a graphics card every instruction
/// for a pixel counts.
struct MeshShader {
    /// `Flat` and `Glow` ignore the light; `Glow` leaves the target's opacity alone, and so adds.
    enum class Kind { Toon, Outline, Plain, Flat, Glow, Shadow };

    /// The programs that the kinds whose pixels take the colour that their vertices gave share in pipelines: the
    /// fragment program, and the vertex program of `Plain`, `Flat` and `Glow`, which draws each of them by a uniform.
    /// A driver that builds code for each program when it first draws then builds it once for them all, but for each
    /// state of the pixels.
    struct Shared {
        std::shared_ptr<const GlStageProgram> vertex;
        std::shared_ptr<const GlStageProgram> passingColourOn;
    };
    static Shared Share();
    /// A shadow's vertices pass its tint on, so that a driver that builds code for each list of inputs that fragment
    /// programs take builds none for a shadow's own.
    static bool PassesColourOn(Kind kind) { return kind != Kind::Toon; }
    /// A driver without a graphics card may not branch on a uniform, and then works through every kind's lines for each
    /// vertex of a program that they share. Toon, outline and shadow, which most of a frame's vertices are drawn with
    /// (the posed figures), keep vertex programs of their own.
    static bool SharesVertices(Kind kind) { return kind == Kind::Plain || kind == Kind::Flat || kind == Kind::Glow; }

    /// One program serves posed and still meshes alike, since a driver without a graphics card compiles each
    /// program that it meets, which on a first start takes longer than many frames' worth of the look-ups that still
    /// meshes could skip. Each vertex of a still mesh takes the first three rows, whatever joint it names. Given
    /// `shared`, a kind that passes its colour on draws with those programs in a pipeline, with a vertex program of its
    /// own where it shares none.
    explicit MeshShader(Kind kind, const Shared* shared = nullptr);

    /// Uniforms set afterwards, until another program is used, go to the program that places the vertices.
    void Use() const {
        if (!pipeline) return program->Use();
        pipeline->Use();
        if (kindUniform >= 0) glUniform1i(kindUniform, kindValue);
    }
    GLint Uniform(const char* name) const { return vertex ? vertex->Uniform(name) : program->Uniform(name); }

    std::optional<GlProgram> program;
    std::shared_ptr<const GlStageProgram> vertex;
    std::optional<GlPipeline> pipeline;
    /// Which kind a shared vertex program draws.
    GLint kindUniform = -1;
    int kindValue = 0;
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
