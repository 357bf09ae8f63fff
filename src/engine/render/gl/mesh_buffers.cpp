/*
 * Turns a mesh into interleaved vertices, one index list and bounding volumes, then uploads and
 * draws it. `Readied` does all the work that needs no GL, and the `MeshBuffer` constructor takes
 * its results over and uploads them. The index list holds the solid triangles first, their trim
 * last among them, and the halo triangles after that, so each part is drawn as a range of one
 * buffer. Halo triangles are also grouped by cell into boxes, whose stretches let `DrawHalos` draw
 * a chosen few.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"
#include "engine/render/mesh.h"

namespace lantern {
namespace {

// The lists of a mesh beside its vertices may be short or empty; a vertex beyond a list's end
// takes the fallback.
template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

std::uint64_t madeSoFar = 0;

/// Halos within a cell of this many units share a box.
constexpr float kHaloCell = 1;

/// A box around the vertices that each joint carries.
std::vector<MeshBuffer::JointBox> JointBoxesOf(const Mesh& mesh) {
    // Ordered by joint, and a joint that carries no vertex gets no box, so a box's place in the
    // list need not be its joint's number.
    std::map<int, MeshBuffer::JointBox> boxes;
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const int joint = EntryOr(mesh.joints, index, 0);
        const Vec3 vertex = mesh.vertices[index];
        const auto [entry, made] = boxes.try_emplace(joint, MeshBuffer::JointBox{joint, vertex, vertex});
        entry->second.low = glm::min(entry->second.low, vertex);
        entry->second.high = glm::max(entry->second.high, vertex);
    }
    std::vector<MeshBuffer::JointBox> list;
    for (const auto& [joint, box] : boxes) list.push_back(box);
    return list;
}

/// Boxes around whole halo triangles, by the cell that each one's middle lies in, and the stretches of the halo
/// triangles that lie in each.
std::vector<MeshBuffer::JointBox> HaloBoxesOf(const Mesh& mesh,
                                              std::vector<std::vector<MeshBuffer::Stretch>>& stretchesOf) {
    std::map<std::tuple<int, int, int>, int> cells;
    std::vector<MeshBuffer::JointBox> list;
    const std::vector<int>& triangles = mesh.haloTriangles;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const std::array<Vec3, 3> corners{mesh.vertices.at(triangles[first]), mesh.vertices.at(triangles[first + 1]),
                                          mesh.vertices.at(triangles[first + 2])};
        // Clamped, since a corner far out or not a number would make no whole cell.
        const Vec3 middle =
            glm::clamp((corners[0] + corners[1] + corners[2]) / (3 * kHaloCell), Vec3(-1e6F), Vec3(1e6F));
        // Floored rather than truncated, so that cells on both sides of zero are equally wide: a
        // middle at (0.4, -0.2, 2.0) falls in cell (0, -1, 2).
        const glm::ivec3 cell(glm::floor(middle));
        const auto [entry, made] = cells.try_emplace({cell.x, cell.y, cell.z}, static_cast<int>(list.size()));
        // The boxes and `stretchesOf` grow together, so one index serves both; `stretchesOf` must
        // come in empty.
        if (made) {
            list.push_back({0, corners[0], corners[0]});
            stretchesOf.emplace_back();
        }
        MeshBuffer::JointBox& box = list[entry->second];
        for (const Vec3& corner : corners) {
            box.low = glm::min(box.low, corner);
            box.high = glm::max(box.high, corner);
        }
        std::vector<MeshBuffer::Stretch>& stretches = stretchesOf[entry->second];
        const int at = static_cast<int>(first);
        // A triangle that directly follows the cell's last one lengthens its stretch. If the
        // triangles at 0, 3 and 9 lie in one cell and that at 6 in another, the first cell gets
        // {0, 6} and {9, 3}, the second {6, 3}.
        if (stretches.empty() || stretches.back().first + stretches.back().count != at) stretches.push_back({at, 0});
        stretches.back().count += 3;
    }
    return list;
}

}  // namespace

MeshBuffer::Readied::Readied(const Mesh& mesh)
    : solidCount(static_cast<int>(mesh.triangles.size())),
      bodyCount(solidCount - mesh.trimIndexCount),
      haloCount(static_cast<int>(mesh.haloTriangles.size())) {
    vertices.reserve(mesh.vertices.size());
    // Starts at the first vertex, so that the origin does not widen the box; a mesh without
    // vertices gets a sphere of radius 0 at the origin.
    Vec3 low = EntryOr(mesh.vertices, 0, Vec3(0));
    Vec3 high = low;
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vec3 normal = EntryOr(mesh.normals, index, kUp);
        vertices.push_back({mesh.vertices[index], static_cast<float>(EntryOr(mesh.joints, index, 0)), normal,
                            EntryOr(mesh.colors, index, kWhite), EntryOr(mesh.emissions, index, Vec3(0)),
                            EntryOr(mesh.hulls, index, normal)});
        low = glm::min(low, mesh.vertices[index]);
        high = glm::max(high, mesh.vertices[index]);
    }
    center = (low + high) / 2.0F;
    // Half the diagonal of the box, so the sphere holds the whole box and may be wider than the
    // vertices need.
    radius = Distance(low, center);
    jointBoxes = JointBoxesOf(mesh);
    haloBoxes = HaloBoxesOf(mesh, haloStretches);

    // Must come before the indexes are copied: narrowed to two bytes, -1 would turn into 65535 and
    // could pass for a real vertex.
    const auto missing = [&](int index) { return index < 0 || static_cast<std::size_t>(index) >= vertices.size(); };
    if (std::ranges::any_of(mesh.triangles, missing) || std::ranges::any_of(mesh.haloTriangles, missing))
        throw Error("a triangle names a missing vertex");
    // Most meshes have few enough vertices for indexes of two bytes.
    const auto fill = [&](auto& indexes) {
        indexes.reserve(mesh.triangles.size() + mesh.haloTriangles.size());
        indexes.insert(indexes.end(), mesh.triangles.begin(), mesh.triangles.end());
        indexes.insert(indexes.end(), mesh.haloTriangles.begin(), mesh.haloTriangles.end());
    };
    if (vertices.size() <= std::size_t{std::numeric_limits<GLushort>::max()} + 1) {
        fill(shortIndexes);
    } else {
        fill(longIndexes);
    }
}

MeshBuffer::MeshBuffer(const Mesh& mesh) : MeshBuffer(Readied(mesh)) {}

// The attribute sizes follow the members of `Readied::Vertex` and the shader's locations: position
// with joint, normal, colour, emission, hull. A change to one needs the same change in the others.
MeshBuffer::MeshBuffer(Readied mesh)
    : serial(++madeSoFar),
      center(mesh.center),
      radius(mesh.radius),
      jointBoxes(std::move(mesh.jointBoxes)),
      haloBoxes(std::move(mesh.haloBoxes)),
      geometry_({4, 3, 4, 3, 3}),
      haloStretches_(std::move(mesh.haloStretches)),
      solidCount_(mesh.solidCount),
      bodyCount_(mesh.bodyCount),
      haloCount_(mesh.haloCount) {
    // The same test as in `Readied`, which filled only one of the two index lists; if they
    // differed, an empty list would be uploaded.
    if (mesh.vertices.size() <= std::size_t{std::numeric_limits<GLushort>::max()} + 1) {
        geometry_.Upload(mesh.vertices, std::span<const GLushort>(mesh.shortIndexes), GL_STATIC_DRAW);
    } else {
        geometry_.Upload(mesh.vertices, std::span<const GLuint>(mesh.longIndexes), GL_STATIC_DRAW);
    }
}

void MeshBuffer::Draw(Part part) const {
    // With 300 solid indexes, 60 of them trim, `Body` draws 0 to 239, `Solid` 0 to 299, and the
    // halo starts at 300.
    if (part == Part::Halo) return geometry_.DrawTriangles(solidCount_, haloCount_);
    geometry_.DrawTriangles(0, part == Part::Body ? bodyCount_ : solidCount_);
}

// Each box should be named once, since a repeated one has its triangles drawn, and so blended,
// again. No boxes means no draw call.
void MeshBuffer::DrawHalos(std::span<const int> boxes) const {
    std::vector<Stretch> stretches;
    for (const int box : boxes) {
        const std::vector<Stretch>& own = haloStretches_.at(box);
        stretches.insert(stretches.end(), own.begin(), own.end());
    }
    // In the mesh's order, since halos that overlap blend in the order that they are drawn; stretches that meet go
    // in one call.
    std::ranges::sort(stretches, {}, &Stretch::first);
    for (std::size_t index = 0; index < stretches.size();) {
        const int first = stretches[index].first;
        int end = first;
        // Runs at least once, as `end` starts at `first`. Sorted stretches {0, 6}, {6, 3} and {12,
        // 3} give two calls, of 9 indexes and of 3.
        for (; index < stretches.size() && stretches[index].first == end; ++index) end += stretches[index].count;
        geometry_.DrawTriangles(solidCount_ + first, end - first);
    }
}

void MeshBuffers::DropUnused() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    std::erase_if(buffers_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace lantern
