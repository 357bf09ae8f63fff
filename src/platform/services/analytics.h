#pragma once

#include <string>

namespace lantern {

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
};

/// Logs an event with the current service. A failure there is of no concern to the game and goes no further.
void LogAnalyticsEvent(const std::string& name);

}  // namespace lantern
