#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lantern {

/// Triangles in memory. Every list but the triangles has one entry for each vertex, or is empty.
/// A triangle's front is the side from which its corners run clockwise.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    /// Texture coordinates, for the mesh's maker to keep; no material samples a texture.
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color> colors;
    /// Light of its own, added after shading.
    std::vector<Vec3> emissions;
    /// Where the outline pushes the vertex.
    std::vector<Vec3> hulls;
    /// The joint that carries the vertex.
    std::vector<int> joints;

    /// Three vertex indexes each.
    std::vector<int> triangles;
    /// Those of `triangles` that have an outline and cast a shadow come first; this many indexes do not.
    int trimIndexCount = 0;
    /// Drawn as light over everything solid, whatever the material.
    std::vector<int> haloTriangles;
};

}  // namespace lantern
