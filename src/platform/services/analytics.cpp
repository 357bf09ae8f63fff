/*
 * Passes an event name to the current platform's analytics service, and turns a standard exception
 * from it into a logged warning.
 */
#include "platform/services/analytics.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace lantern {

void LogAnalyticsEvent(const std::string& name) {
    try {
        Platform::Current().analytics->LogEvent(name);
    } catch (const std::exception& error) {
        LogWarning("the analytics event {} was lost: {}", name, error.what());
    }
}

}  // namespace lantern
