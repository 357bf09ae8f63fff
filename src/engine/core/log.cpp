/*
 * Prints each line through one coloured stderr logger, then hands it to the watchers of the
 * calling thread in the order they were created. The level from `SetLogLevel` filters the printing
 * alone.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace lantern {
namespace {

// Holds the address of each watcher's own callback, so a watcher must be destroyed on the thread
// that created it.
thread_local std::vector<const LogWatcher::Callback*> watchers;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("lantern", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T %^%-7l%$ %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Convert(LogLevel level) {
    // Follows the order of `LogLevel`: Warning is 1 and gives `warn`. `at` throws for values past
    // the table.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    Logger().log(Convert(level), line);
    for (const auto* watcher : watchers) (*watcher)(level, line);
}

void SetLogLevel(LogLevel level) {
    Logger().set_level(Convert(level));
}

LogWatcher::LogWatcher(Callback callback) : callback_(std::move(callback)) {
    watchers.push_back(&callback_);
}

LogWatcher::~LogWatcher() {
    std::erase(watchers, &callback_);
}

}  // namespace lantern
