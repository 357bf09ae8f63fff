#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace lantern {

/// The small values that the game keeps between runs, the login key among them. A key that is missing, or
/// holds another type, reads as the fallback. The application saves after every frame that changed something.
class Preferences {
public:
    /// Kept in memory only.
    Preferences() = default;
    /// Kept in `file`. One that cannot be read is moved aside, never overwritten, and the store starts empty.
    explicit Preferences(std::string file);

    bool HasKey(std::string_view key) const { return values_.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed. Throws when it cannot.
    void Save();

    /// Where an unreadable file was moved; empty when there was none.
    const std::string& SetAsideFile() const { return setAsideFile_; }

private:
    void Set(std::string_view key, Json value);
    void SetAside();

    std::string file_;
    std::string setAsideFile_;
    Json values_ = Json::Object();
    bool changed_ = false;
};

}  // namespace lantern
