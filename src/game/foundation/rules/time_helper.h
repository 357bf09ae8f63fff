#pragma once

#include <string>

namespace lantern {

/// Writes durations. The hours appear from one hour on, and a negative duration reads as zero.
struct TimeHelper {
    /// "05:30" or "01:05:30".
    static std::string GetTimeString(int second);
    /// "05분30초" or "01시05분30초".
    static std::string GetTimeLocalString(int second);
};

}  // namespace lantern
