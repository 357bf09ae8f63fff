/*
 * Looks the settings up in the current scene at each call.
 */
#include "engine/render/quality_settings.h"

#include "engine/scene/scene.h"

namespace lantern {

QualitySettings& QualitySettings::Current() {
    return Scene::Current().Local<QualitySettings>();
}

}  // namespace lantern
