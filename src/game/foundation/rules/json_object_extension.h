#pragma once

#include "engine/core/json.h"

namespace lantern {

/// Reads single fields of a reply, and never throws. The default stands only for a missing key: a key that
/// holds null or another type gives the empty value. Integers drop their fraction and stop at their limits.
struct JSONObjectExtension {
    static std::string GetFieldString(const Json& json, std::string_view field, std::string defaultValue = {});
    static double GetFieldNumber(const Json& json, std::string_view field, double defaultValue = 0);
    static float GetFieldFloat(const Json& json, std::string_view field, float defaultValue = 0);
    static int GetFieldInt(const Json& json, std::string_view field, int defaultValue = 0);
    static std::int64_t GetFieldInt64(const Json& json, std::string_view field, std::int64_t defaultValue = 0);
    static bool GetFieldBool(const Json& json, std::string_view field, bool defaultValue = false);
    /// None for a field that is not an array, and for a missing one unless `defaultNewList` is set.
    static std::optional<std::vector<Json>> GetFieldArray(const Json& json, std::string_view field,
                                                          bool defaultNewList);
};

}  // namespace lantern
