/*
 * Loads a service's saved JSON; valid JSON that is not an object, such as a list, also counts as
 * damaged.
 */
#include "standin/services/saved_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "platform/files.h"

namespace lantern::standin {

Json ReadSavedFile(const std::string& path) {
    if (!std::filesystem::exists(path)) return Json::Object();
    auto saved = Json::TryParse(ReadFile(path));
    if (saved && saved->IsObject()) return std::move(*saved);
    LogWarning("{} is damaged and starts afresh", path);
    return Json::Object();
}

}  // namespace lantern::standin
