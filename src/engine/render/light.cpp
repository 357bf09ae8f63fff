/*
 * Keeps each scene's enabled lights in the order they were enabled, so the last is current and
 * disabling it hands over to the one before.
 */
#include "engine/render/light.h"

#include "engine/scene/scene.h"

namespace lantern {
namespace {

struct RunningLights {
    std::vector<Ref<Light>> list;
};

std::vector<Ref<Light>>& Running() {
    return Scene::Current().Local<RunningLights>().list;
}

}  // namespace

REGISTER_COMPONENT(Light);

Ref<Light> Light::Current() {
    return Running().empty() ? nullptr : Running().back();
}

void Light::OnEnable() {
    Running().emplace_back(this);
}

void Light::OnDisable() {
    std::erase(Running(), this);
}

}  // namespace lantern
