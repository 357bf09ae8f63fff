#include "engine/render/gl/mesh_buffers.h"

#include "engine/core/error.h"
#include "engine/render/mesh.h"

namespace lantern {
namespace {

struct Vertex {
    Vec3 position;
    float joint;
    Vec3 normal;
    Color color;
    Vec3 emission;
    Vec3 hull;
};

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

std::uint64_t madeSoFar = 0;

}  // namespace

MeshBuffer::MeshBuffer(const Mesh& mesh)
    : serial(++madeSoFar),
      geometry_({4, 3, 4, 3, 3}),
      solidCount_(static_cast<int>(mesh.triangles.size())),
      bodyCount_(solidCount_ - mesh.trimIndexCount),
      haloCount_(static_cast<int>(mesh.haloTriangles.size())) {
    std::vector<Vertex> vertices;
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
    radius = Distance(low, center);

    std::vector<GLuint> indexes(mesh.triangles.begin(), mesh.triangles.end());
    indexes.insert(indexes.end(), mesh.haloTriangles.begin(), mesh.haloTriangles.end());
    if (!indexes.empty() && std::ranges::max(indexes) >= vertices.size())
        throw Error("a triangle names a missing vertex");
    geometry_.Upload(vertices, indexes, GL_STATIC_DRAW);
}

void MeshBuffer::Draw(Part part) const {
    if (part == Part::Halo) return geometry_.DrawTriangles(solidCount_, haloCount_);
    geometry_.DrawTriangles(0, part == Part::Body ? bodyCount_ : solidCount_);
}

const MeshBuffer& MeshBuffers::Of(const std::shared_ptr<const Mesh>& mesh) {
    return buffers_.try_emplace(mesh, *mesh).first->second;
}

void MeshBuffers::DropUnused() {
    std::erase_if(buffers_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace lantern
