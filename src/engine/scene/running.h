#pragma once

#include <algorithm>

#include "engine/scene/scene.h"

namespace lantern {

/// The scene's list of running `T`s. The class adds itself in `OnEnable` and leaves in `OnDisable`.
template <class T>
std::vector<T*>& Running() {
    return Scene::Current().Local<std::vector<T*>>();
}

/// Takes `component` out of the scene's list of running `T`s, the others keeping their order. It stands there once,
/// so the search ends where it is found, and the ones that leave are most often among the first that came.
template <class T>
void StopRunning(T* component) {
    auto& running = Running<T>();
    if (const auto found = std::ranges::find(running, component); found != running.end()) running.erase(found);
}

}  // namespace lantern
