/*
 * Builds a quad from four corner fields and gives it to the renderer that Start looks up, so Start
 * must come before UpdateMeshAndTexture. The mapping picks the texture coordinates: the full
 * picture, the corner positions for CLIP, or perspective weights for SKEW.
 */
#include "game/foundation/utility/skew_quad.h"

#include "engine/core/error.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace lantern {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Weighs each corner by where the diagonals cross.
void MapInPerspective(Mesh& quad) {
    const Vec2 first = quad.vertices[2] - quad.vertices[0];
    const Vec2 second = quad.vertices[3] - quad.vertices[1];
    const Vec2 between = quad.vertices[1] - quad.vertices[0];
    const float cross = Cross(first, second);
    // The share of the diagonal from corner 0 to 2 at which the other one crosses it; s is the
    // same for corner 1 to 3. Parallel diagonals give 0, which the check below rejects.
    const float t = cross == 0 ? 0 : Cross(between, second) / cross;
    const float s = cross == 0 ? 0 : Cross(between, first) / cross;
    // Written as a negation so that NaN is refused too.
    if (!(s > 0 && s < 1 && t > 0 && t < 1))
        throw Error("SKEW: Shape must be convex and triangle vertices must be clockwise.");

    // Each weight is the whole diagonal over the part beyond the crossing. In a square both shares
    // are 0.5 and all weights are 2; with t = 0.25, corner 0 gets 4/3 and corner 2 gets 4.
    const std::array q{1 / (1 - t), 1 / (1 - s), 1 / t, 1 / s};
    for (std::size_t corner = 0; corner < q.size(); ++corner) {
        quad.uv[corner] *= q[corner];
        // Kept beside the scaled uv, because dividing by the interpolated weight restores the
        // perspective.
        quad.uv2[corner].x = q[corner];
    }
}

}  // namespace

REGISTER_COMPONENT(SkewQuad);

void SkewQuad::Start() {
    mesh = std::make_shared<Mesh>();
    mf = GetComponent<MeshRenderer>();
}

void SkewQuad::UpdateMeshAndTexture() {
    Mesh quad;
    quad.vertices = {BottomLeft, BottomRight, TopRight, TopLeft};
    // Both triangles share the diagonal from corner 0 to 2 and run clockwise when the corners lie
    // as their names say.
    quad.triangles = {0, 2, 1, 0, 3, 2};
    quad.normals.assign(4, -kForward);
    quad.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.uv2.assign(4, {1, 0});
    if (mapping == Mapping::CLIP) quad.uv = {BottomLeft, BottomRight, TopRight, TopLeft};
    if (mapping == Mapping::SKEW) MapInPerspective(quad);
    mf->mesh = mesh = std::make_shared<Mesh>(std::move(quad));
}

}  // namespace lantern
