/*
 * Keeps a list of enabled colliders with the current scene and tests a query sphere against them
 * in turn until the caller's buffer is full.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/scene/scene.h"

namespace lantern {
namespace {

/// A field holds a few dozen colliders, so a plain list beats any spatial index.
struct EnabledColliders {
    std::vector<SphereCollider*> list;
};

std::vector<SphereCollider*>& Colliders() {
    return Scene::Current().Local<EnabledColliders>().list;
}

}  // namespace

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::OnEnable() {
    Colliders().push_back(this);
}

void SphereCollider::OnDisable() {
    std::erase(Colliders(), this);
}

int OverlapSphere(Vec3 center, float radius, int layerMask, std::span<Ref<SphereCollider>> found) {
    std::size_t count = 0;
    for (SphereCollider* collider : Colliders()) {
        if (count == found.size()) break;
        const GameObject& object = collider->Owner();
        if ((layerMask >> object.layer & 1) == 0) continue;
        const Vec3 scale = glm::abs(object.WorldScale());
        // The largest axis scale sets the size, with signs dropped for mirrored objects: radius
        // 0.5 at scale (1, -3, 2) counts as 1.5. Squares are compared to spare a root.
        const float reach = radius + collider->radius * std::max({scale.x, scale.y, scale.z});
        if (SqrLength(object.ToWorld(collider->center) - center) <= reach * reach) found[count++] = collider;
    }
    return static_cast<int>(count);
}

}  // namespace lantern
