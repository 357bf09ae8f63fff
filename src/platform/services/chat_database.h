#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace lantern {

/// The realtime database that all players share.
class ChatDatabase {
public:
    virtual ~ChatDatabase() = default;

    /// `report` gets "available", or what is missing.
    virtual void CheckDependencies(std::function<void(const std::string& status)> report) = 0;

    /// From now on `onChange` gets the last `limit` children of `path` whenever they change: an object from key to
    /// value, oldest first, or null when there are none.
    virtual void WatchLast(const std::string& path, int limit, std::function<void(const Json&)> onChange) = 0;

    /// Adds a child under a new key that sorts after all others.
    virtual void Push(const std::string& path, const Json& value) = 0;
};

}  // namespace lantern
