#pragma once

#include <string>

#include "engine/core/json.h"

namespace lantern::standin {

/// The JSON object in a local service's file. One that is missing or damaged reads as empty.
Json ReadSavedFile(const std::string& path);

}  // namespace lantern::standin
