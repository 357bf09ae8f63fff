/*
 * Finds the services in the current scene's local storage and logs analytics events through them,
 * where a standard exception ends as a warning.
 */
#include "platform/services/services.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace lantern {

Services& Services::Current() {
    return Scene::Current().Local<Services>();
}

void LogAnalyticsEvent(const std::string& name) {
    try {
        Services::Current().analytics->LogEvent(name);
    } catch (const std::exception& error) {
        LogWarning("the analytics event {} was lost: {}", name, error.what());
    }
}

}  // namespace lantern
