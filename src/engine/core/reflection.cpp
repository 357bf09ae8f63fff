/*
 * Holds the parts of reflection that need no template: finding fields by name, reaching
 * enumeration values through untyped pointers, and turning macro text and addresses into a field
 * table.
 */
#include "engine/core/reflection.h"

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/text_util.h"

namespace lantern {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto& all = fields();
    const auto found = std::ranges::find(all, name, &FieldInfo::name);
    return found == all.end() ? nullptr : &*found;
}

int GetEnumValue(const void* enumeration) {
    int value = 0;
    // Copies raw bytes because the static type is unknown here, so the enumeration must be stored
    // with the size of an `int`.
    std::memcpy(&value, enumeration, sizeof value);
    return value;
}

void SetEnumValue(void* enumeration, int value) {
    std::memcpy(enumeration, &value, sizeof value);
}

namespace detail {

std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    for (const std::string_view piece : Split(list, ',')) {
        if (!Trim(piece).empty()) names.push_back(Trim(piece));
    }
    return names;
}

std::int64_t ParseMapKey(std::string_view text, const EnumNames* names) {
    const auto key = names ? std::optional<std::int64_t>(names->Parse(text)) : ParseInteger(text);
    if (!key) throw Error("\"{}\" is not a valid key", text);
    return *key;
}

void FieldCollector::Add(std::string_view names, std::initializer_list<Found> found) {
    const auto split = SplitNames(names);
    auto name = split.begin();
    for (const auto& [type, address] : found) {
        // Names and addresses pair up by position, so both lists must have the same length and
        // order. The distance from the specimen's start becomes the offset.
        fields_.push_back({*name++, type, static_cast<const char*>(address) - static_cast<const char*>(specimen_)});
    }
}

}  // namespace detail
}  // namespace lantern
