#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lantern {

struct Document;
struct Mesh;

/// How finely round shapes are cut into triangles.
enum class MeshDetail { Coarse, Medium, Normal, Fine };

/// How far, in units, the corners of round shapes may stray from their curves.
float StrayOf(MeshDetail detail);

/// A pivot of a model, which clips turn, move and scale.
struct Joint {
    std::string name;
    /// An earlier joint, or -1.
    int parent = -1;
    Vec3 pivot{0};
};

/// Coloured shapes on joints, as docs/models.md describes them. It is checked when it is read and cut into
/// triangles only when it is first drawn. Copies share everything.
class Model {
public:
    static constexpr int kMaxJoints = 16;

    static Model FromDocument(const Document& source);

    explicit operator bool() const { return data_ != nullptr; }

    /// The first is the nameless one that never moves.
    const std::vector<Joint>& Joints() const;
    const std::shared_ptr<const Mesh>& GetMesh(MeshDetail detail) const;

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace lantern
