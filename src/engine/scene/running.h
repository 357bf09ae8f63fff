#pragma once

#include "engine/scene/scene.h"

namespace lantern {

/// The scene's list of running `T`s. The class adds itself in `OnEnable` and leaves in `OnDisable`.
template <class T>
std::vector<T*>& Running() {
    return Scene::Current().Local<std::vector<T*>>();
}

}  // namespace lantern
