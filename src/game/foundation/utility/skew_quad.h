#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace lantern {

class MeshRenderer;
struct Mesh;

/// How a texture lies on a quad: in perspective, stretched by triangle, or cut out at the corners' positions.
ENUM(Mapping, SKEW, AFFINE, CLIP);

/// Builds a mesh from four corners for the renderer beside it.
class SkewQuad : public Component {
public:
    Mapping mapping = Mapping::SKEW;
    Vec3 TopLeft, TopRight, BottomLeft, BottomRight;
    FIELDS(SkewQuad, Component, mapping, TopLeft, TopRight, BottomLeft, BottomRight)

    std::shared_ptr<const Mesh> mesh;
    Ref<MeshRenderer> mf;

    /// With `SKEW` a shader divides the first texture coordinates by the x of the second. Throws then for a quad
    /// that is not convex.
    void UpdateMeshAndTexture();

protected:
    void Start() override;
};

}  // namespace lantern
