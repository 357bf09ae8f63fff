/*
 * Holds the toon shading flag, loaded in Awake with 1 as the default, and on a toggle stores it
 * and then tells the listeners.
 */
#include "game/shell/options/material_manager.h"

#include "engine/render/quality_settings.h"
#include "platform/platform.h"

namespace lantern {
namespace {

constexpr std::string_view kPreferenceKey = "__material__";

}  // namespace

REGISTER_COMPONENT(MaterialManager);

void MaterialManager::Awake() {
    instance = this;
    // No event is raised here: a MaterialChanger reads the flag itself when it wakes.
    isToonShading = Platform::Current().preferences.GetInt(kPreferenceKey, 1);
    SetShading();
}

void MaterialManager::ToggleMaterial() {
    isToonShading = isToonShading == 0 ? 1 : 0;
    Platform::Current().preferences.SetInt(kPreferenceKey, isToonShading);
    SetShading();
    EventChangeMaterials.Raise(isToonShading);
}

void MaterialManager::SetShading() {
    QualitySettings::Current().antiAliasing = 0;
}

}  // namespace lantern
