/*
 * Formats a number of seconds with separators chosen by the caller, so both public forms share one
 * layout.
 */
#include "game/foundation/rules/time_helper.h"

#include <fmt/format.h>

#include <algorithm>

namespace lantern {
namespace {

std::string Write(int second, const char* afterHours, const char* afterMinutes, const char* afterSeconds) {
    second = std::max(second, 0);
    // 3930 seconds give 1 hour, then 330 / 60 = 5 minutes and 30 seconds: "01:05:30". From 100
    // hours on, the hours take more than two digits.
    const std::string hours = second < 3600 ? "" : fmt::format("{:02}{}", second / 3600, afterHours);
    return fmt::format("{}{:02}{}{:02}{}", hours, second % 3600 / 60, afterMinutes, second % 60, afterSeconds);
}

}  // namespace

std::string TimeHelper::GetTimeString(int second) {
    return Write(second, ":", ":", "");
}

std::string TimeHelper::GetTimeLocalString(int second) {
    return Write(second, "시", "분", "초");
}

}  // namespace lantern
