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

/// Coloured shapes on joints, as docs/models.md describes them. It is checked when it is read, and cut into triangles
/// where it is drawn, once for each set of buffers, which keeps the upload with the model's key to that mesh: the model
/// keeps no triangles, which once uploaded are not needed again. Copies share everything.
class Model {
public:
    static constexpr int kMaxJoints = 16;

    static Model FromDocument(const Document& source);

    explicit operator bool() const { return data_ != nullptr; }

    /// The first is the nameless one that never moves.
    const std::vector<Joint>& Joints() const;
    /// Stands for the mesh of this detail for as long as the model lives, so that what is made of the mesh can be
    /// kept with the key and let go with it.
    const std::shared_ptr<const void>& KeyOf(MeshDetail detail) const;
    /// Cuts it into triangles anew.
    Mesh Cut(MeshDetail detail) const;

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace lantern
