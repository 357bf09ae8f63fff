/*
 * Writes one line per event, reopening the file each time.
 */
#include "standin/services/local_analytics.h"

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/error.h"

namespace lantern::standin {

void LocalAnalytics::LogEvent(const std::string& name) {
    std::ofstream file(file_, std::ios::app);
    // Flushed so that the check below sees a failed write.
    file << WallClock::Now().ToIso() << ' ' << name << '\n' << std::flush;
    if (!file) throw Error("cannot write to {}", file_);
}

}  // namespace lantern::standin
