#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lantern {

/// Where a copy goes. What is left out is taken from its source's local placement.
struct Spot {
    Ref<GameObject> parent{};
    /// In the world.
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
};

/// Copies a template or a live object with its children and the current values of their reflected
/// fields. References into the source point into the copy; the others stay. Listeners are not copied.
/// The copy's name ends in "(Clone)", and an active copy wakes, already in its place, before this returns.
Ref<GameObject> Instantiate(const Ref<GameObject>& source, const Spot& spot = {});

/// Copies the component's whole object and gives the component's counterpart.
RefBase InstantiateOwner(const Component& source, const Spot& spot);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& source, const Spot& spot = {}) {
    return Ref<T>::Unchecked(InstantiateOwner(*source, spot));
}

}  // namespace lantern
