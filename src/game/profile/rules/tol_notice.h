#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace lantern {

/// An announcement from the server, shown in the notice bar until its end.
struct TOLNotice {
    int idx = 0;
    std::string message;
    DateTime createDate;
    DateTime untilDate;
    RECORD(TOLNotice, idx, message, createDate, untilDate)
};

}  // namespace lantern
