#pragma once

#include "platform/services/analytics.h"

namespace lantern::standin {

/// Appends each event, with its time, to a file on this machine.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::string file) : file_(std::move(file)) {}

    void LogEvent(const std::string& name) override;

private:
    std::string file_;
};

}  // namespace lantern::standin
