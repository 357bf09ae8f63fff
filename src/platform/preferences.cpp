/*
 * Keeps keyed values in memory as one Json object, read from a file at construction and written
 * back whole by Save. Setting or deleting a key only marks a change; nothing reaches the disk
 * before Save.
 */
#include "platform/preferences.h"

#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "platform/files.h"

namespace lantern {

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_)) return;
    try {
        // The parser's own complaint could quote the login key.
        auto stored = Json::TryParse(ReadFile(file_));
        if (!stored || !stored->IsObject()) throw Error("{} is damaged", file_);
        values_ = std::move(*stored);
    } catch (const Error& error) {
        SetAside();
        LogWarning("{}; it is kept as {} and the game starts afresh", error.what(), setAsideFile_);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = values_.Find(key);
    // A value of another type is treated like a missing key.
    return value && value->IsNumber() ? SaturateTo<int>(value->AsDouble()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

void Preferences::DeleteKey(std::string_view key) {
    // Asked before the erase, after which the key would be gone.
    changed_ |= HasKey(key);
    values_.Erase(key);
}

void Preferences::Save() {
    if (changed_ && !file_.empty()) WriteFileAtomically(file_, values_.Dump());
    // Not reached if the write throws, so the next Save tries again.
    changed_ = false;
}

void Preferences::Set(std::string_view key, Json value) {
    const Json* old = values_.Find(key);
    // Compared before the new value replaces the old one; setting an equal value causes no write.
    changed_ |= !old || *old != value;
    values_.Set(key, std::move(value));
}

void Preferences::SetAside() {
    // Takes the first free number: if "-1" exists, the file becomes "-2", so earlier ones are not
    // overwritten.
    for (int number = 1; setAsideFile_.empty() || std::filesystem::exists(setAsideFile_); ++number)
        setAsideFile_ = fmt::format("{}.unreadable-{}", file_, number);
    std::filesystem::rename(file_, setAsideFile_);
}

}  // namespace lantern
