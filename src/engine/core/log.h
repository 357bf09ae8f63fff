#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace lantern {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the engine's log. Keys and tokens never belong in it.
void WriteLog(LogLevel level, std::string_view line);

/// Lines below `level` are not printed. A `LogWatcher` still sees them.
void SetLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Sees every line that its thread logs for as long as it lives.
class LogWatcher {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogWatcher(Callback callback);
    ~LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    LogWatcher& operator=(const LogWatcher&) = delete;

private:
    Callback callback_;
};

}  // namespace lantern
