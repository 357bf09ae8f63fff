/*
 * Loads the shadow flag in Awake and applies it to the lights. A toggle stores the flag, updates
 * the lights and then informs the listeners.
 */
#include "game/shell/shadow_manager.h"

#include "engine/render/light.h"
#include "platform/platform.h"

namespace lantern {
namespace {

constexpr std::string_view kPreferenceKey = "__shadow__";

}  // namespace

REGISTER_COMPONENT(ShadowManager);

void ShadowManager::Awake() {
    instance = this;
    isRealShadows = Platform::Current().preferences.GetInt(kPreferenceKey, 1);
    RefreshLight();
}

void ShadowManager::ToggleShadow() {
    isRealShadows = isRealShadows == 0 ? 1 : 0;
    Platform::Current().preferences.SetInt(kPreferenceKey, isRealShadows);
    RefreshLight();
    EventChangeShadows.Raise(isRealShadows);
}

void ShadowManager::RefreshLight() {
    for (const auto& light : {stageLight, dungeonLight}) {
        // Either light may be missing. A flag of 0 or less gives None, otherwise Hard.
        if (light) light->shadows = isRealShadows > 0 ? LightShadows::Hard : LightShadows::None;
    }
}

}  // namespace lantern
