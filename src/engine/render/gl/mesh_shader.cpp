#include "engine/render/gl/mesh_shader.h"

#include <fmt/format.h>

#include "engine/render/model/model.h"

namespace lantern {
namespace {

using Kind = MeshShader::Kind;

constexpr std::string_view kVertexHead = R"(
layout(location = 0) in vec4 positionAndJoint;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec3 emission;
layout(location = 4) in vec3 hull;
uniform mat4 viewProjection;
uniform vec4 rows[3 * JOINTS];
uniform vec4 tint;
uniform vec3 toSun, toEye, sun, ambient;
uniform float outlineWidth;
uniform bool jointed;
out vec4 color;
void main() {
    int row = jointed ? 3 * int(positionAndJoint.w) : 0;
    mat3x4 toWorld = mat3x4(rows[row], rows[row + 1], rows[row + 2]);
    vec3 world = vec4(positionAndJoint.xyz, 1.0) * toWorld;
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld);
)";

/// The colours of the kinds that share a vertex program.
constexpr std::string_view kPlainColour =
    "vec4((albedo.rgb * (ambient + sun * max(dot(facing, toSun), 0.0)) + emission) * tint.rgb, 1.0)";
constexpr std::string_view kFlatColour = "vec4(albedo.rgb + emission, 1.0) * vec4(tint.rgb, 1.0) * albedo.a * tint.a";
constexpr std::string_view kGlowColour = "vec4((albedo.rgb + emission) * tint.rgb * albedo.a * tint.a, 0.0)";

std::string VertexBody(Kind kind) {
    switch (kind) {
        // The light leans towards the eye, so that a face is never left in the dark.
        case Kind::Toon:
            return R"(
    color = vec4((albedo.rgb * min(ambient + sun, 1.05) + emission) * tint.rgb, 1.0);
    shaded.rgb = (albedo.rgb * (ambient + 0.35 * sun) + emission) * tint.rgb;
    shaded.a = 0.5 + 30.0 * (dot(facing, normalize(toSun + 0.8 * toEye)) - 0.25);)";
        case Kind::Outline:
            return R"(
    world += normalize(vec4(hull, 0.0) * toWorld) * outlineWidth;
    color = vec4(((albedo.rgb + emission) * 0.24 + vec3(0.05, 0.02, 0.07)) * tint.rgb, 1.0);)";
        case Kind::Plain: return fmt::format("color = {};", kPlainColour);
        case Kind::Flat: return fmt::format("color = {};", kFlatColour);
        case Kind::Glow: return fmt::format("color = {};", kGlowColour);
        case Kind::Shadow: break;
    }
    // Pressed onto the ground along the light, just above whatever paves it, in the tint alone.
    return "world -= toSun * max(world.y, 0.0) / max(toSun.y, 0.2); world.y = 0.04; color = tint;";
}

std::string_view FragmentSource(Kind kind) {
    if (kind != Kind::Toon) return "in vec4 color; out vec4 pixel; void main() { pixel = color; }";
    return R"(
in vec4 color;
in vec4 shaded;
out vec4 pixel;
void main() { pixel = vec4(mix(shaded.rgb, color.rgb, clamp(shaded.a, 0.0, 1.0)), 1.0); })";
}

constexpr std::string_view kVertexTail = "\ngl_Position = viewProjection * vec4(world, 1.0);\n}";

/// Only what the fragment shader takes: a vertex program in a pipeline may pass on nothing more.
std::string VertexSource(Kind kind) {
    return fmt::format("#define JOINTS {}\n{}{}{}{}", Model::kMaxJoints, kind == Kind::Toon ? "out vec4 shaded;" : "",
                       kVertexHead, VertexBody(kind), kVertexTail);
}

/// The kinds that share a vertex program, the kind chosen by `kind`, which is the same for every vertex of a draw.
/// Each colour is worked out as in a program of the kind's own, and chosen.
std::string SharedVertexSource() {
    return fmt::format(
        "#define JOINTS {}\nuniform int kind;{}\ncolor = kind == {} ? {}\n    : kind == {} ? {}\n    : {};{}",
        Model::kMaxJoints, kVertexHead, static_cast<int>(Kind::Plain), kPlainColour, static_cast<int>(Kind::Flat),
        kFlatColour, kGlowColour, kVertexTail);
}

}  // namespace

MeshShader::Shared MeshShader::Share() {
    return {std::make_shared<const GlStageProgram>(GL_VERTEX_SHADER, SharedVertexSource()),
            std::make_shared<const GlStageProgram>(GL_FRAGMENT_SHADER, FragmentSource(Kind::Plain))};
}

MeshShader::MeshShader(Kind kind, const Shared* shared) {
    if (shared && PassesColourOn(kind)) {
        if (SharesVertices(kind)) {
            vertex = shared->vertex;
            kindUniform = Uniform("kind");
            kindValue = static_cast<int>(kind);
        } else {
            vertex = std::make_shared<const GlStageProgram>(GL_VERTEX_SHADER, VertexSource(kind));
        }
        pipeline.emplace(vertex, shared->passingColourOn);
    } else {
        program.emplace(VertexSource(kind), FragmentSource(kind));
    }
    viewProjection = Uniform("viewProjection");
    rows = Uniform("rows");
    tint = Uniform("tint");
    toSun = Uniform("toSun");
    toEye = Uniform("toEye");
    sun = Uniform("sun");
    ambient = Uniform("ambient");
    outlineWidth = Uniform("outlineWidth");
    jointed = Uniform("jointed");
}

}  // namespace lantern
