#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl_objects.h"

namespace lantern {

struct Mesh;

/// A mesh on the graphics card.
class MeshBuffer {
public:
    /// `Body` is the solid part without its trim.
    enum class Part { Solid, Body, Halo };

    /// All that making a buffer of a mesh takes but the upload, which needs no GL, so that it can be done on
    /// another thread.
    struct Readied;

    explicit MeshBuffer(const Mesh& mesh);
    /// Uploads it, and lets its vertices go.
    explicit MeshBuffer(Readied mesh);

    void Draw(Part part) const;
    /// Draws the halo triangles in these of `haloBoxes`, given by their places in it, in the mesh's own order.
    void DrawHalos(std::span<const int> boxes) const;
    bool HasHalo() const { return haloCount_ > 0; }
    int SolidTriangles() const { return solidCount_ / 3; }

    /// Tells this buffer from every other made in this run, even one at the same address.
    std::uint64_t serial;
    /// A sphere around the mesh at rest.
    Vec3 center{0};
    float radius = 0;

    /// A box around some of the mesh at rest, which moves with one joint.
    struct JointBox {
        int joint = 0;
        Vec3 low{0};
        Vec3 high{0};
    };
    /// Around the vertices that each joint carries.
    std::vector<JointBox> jointBoxes;
    /// Around the halo triangles, each box around those whose middles share a cell: halos are often small and far
    /// apart. For a mesh of one joint.
    std::vector<JointBox> haloBoxes;

    /// Some triangles in a row of the halo part: the first's index from the part's start, and the count of indexes.
    struct Stretch {
        int first = 0;
        int count = 0;
    };

private:
    GlGeometry geometry_;
    /// For each of `haloBoxes`, the stretches of the halo part that its triangles fill.
    std::vector<std::vector<Stretch>> haloStretches_;
    int solidCount_;
    int bodyCount_;
    int haloCount_;
};

struct MeshBuffer::Readied {
    explicit Readied(const Mesh& mesh);

    struct Vertex {
        Vec3 position;
        float joint;
        Vec3 normal;
        Color color;
        Vec3 emission;
        Vec3 hull;
    };
    std::vector<Vertex> vertices;
    /// Those of two bytes where every vertex can be named with two, else the others.
    std::vector<GLushort> shortIndexes;
    std::vector<GLuint> longIndexes;
    Vec3 center{0};
    float radius = 0;
    std::vector<JointBox> jointBoxes;
    std::vector<JointBox> haloBoxes;
    std::vector<std::vector<Stretch>> haloStretches;
    int solidCount;
    int bodyCount;
    int haloCount;
};

/// Meshes readied ahead of the frame that first draws them, by what stands for each: see `MeshBuffers::Of`.
using ReadiedMeshes = std::map<std::weak_ptr<const void>, MeshBuffer::Readied, std::owner_less<>>;

/// Uploads each mesh when it is first drawn, and keeps it for as long as its key lives: the mesh itself, or what
/// stands for a mesh that is not kept once it is uploaded.
class MeshBuffers {
public:
    /// `make` gives the mesh, or a reference to it, when it is not yet uploaded.
    template <class Key, class Make>
    const MeshBuffer& Of(const std::shared_ptr<Key>& key, Make&& make) {
        if (const auto found = buffers_.find(key); found != buffers_.end()) return found->second;
        if (auto readied = expected_.extract(key)) {
            ++made_.handed;
            return buffers_.try_emplace(std::weak_ptr<const void>(key), std::move(readied.mapped())).first->second;
        }
        ++made_.here;
        return buffers_.try_emplace(std::weak_ptr<const void>(key), make()).first->second;
    }
    const MeshBuffer& Of(const std::shared_ptr<const Mesh>& mesh) {
        return Of(mesh, [&]() -> const Mesh& { return *mesh; });
    }
    void DropUnused();

    /// Meshes readied for the next frame, which uploads those that it draws in place of making them anew; the rest
    /// are let go with `ForgetExpected`.
    void Expect(ReadiedMeshes meshes) { expected_ = std::move(meshes); }
    void ForgetExpected() { expected_.clear(); }

    /// How many buffers were made of meshes handed to `Expect`, and how many of meshes made when they were drawn.
    struct Made {
        int handed = 0;
        int here = 0;
    };
    Made MadeSoFar() const { return made_; }

private:
    std::map<std::weak_ptr<const void>, MeshBuffer, std::owner_less<>> buffers_;
    ReadiedMeshes expected_;
    Made made_;
};

}  // namespace lantern
