#pragma once

#include <span>

#include "engine/scene/component.h"

namespace lantern {

/// Makes its object findable by `OverlapSphere` while it is enabled and its object is active.
/// The sphere moves and grows with the object.
class SphereCollider : public Component {
public:
    float radius = 0.5F;
    Vec3 center{0};
    FIELDS(SphereCollider, Component, radius, center)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fills `found` with the colliders that touch the sphere and whose object's layer has its bit in
/// `layerMask`, as many as fit, and returns how many. They come in the order in which they were enabled.
/// It reads places and layers as they are now, and allocates nothing.
int OverlapSphere(Vec3 center, float radius, int layerMask, std::span<Ref<SphereCollider>> found);

}  // namespace lantern
