/*
 * Looks the platform up in the current scene.
 */
#include "platform/platform.h"

#include "engine/scene/scene.h"

namespace lantern {

Platform& Platform::Current() {
    return Scene::Current().Local<Platform>();
}

}  // namespace lantern
