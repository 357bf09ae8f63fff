/*
 * Looks up one key per call and sorts the outcome into three cases: missing, present with the
 * right type, and present with another type. The narrower number readers build on GetFieldNumber
 * and add only the conversion.
 */
#include "game/foundation/rules/json_object_extension.h"

#include "engine/core/math.h"

namespace lantern {

std::string JSONObjectExtension::GetFieldString(const Json& json, std::string_view field, std::string defaultValue) {
    const Json* node = json.Find(field);
    if (!node) return defaultValue;
    return node->IsString() ? node->AsString() : "";
}

double JSONObjectExtension::GetFieldNumber(const Json& json, std::string_view field, double defaultValue) {
    const Json* node = json.Find(field);
    if (!node) return defaultValue;
    return node->IsNumber() ? node->AsDouble() : 0;
}

float JSONObjectExtension::GetFieldFloat(const Json& json, std::string_view field, float defaultValue) {
    return static_cast<float>(GetFieldNumber(json, field, defaultValue));
}

int JSONObjectExtension::GetFieldInt(const Json& json, std::string_view field, int defaultValue) {
    // A double holds any 32-bit default exactly, so it comes through the detour unchanged.
    return SaturateTo<int>(GetFieldNumber(json, field, defaultValue));
}

std::int64_t JSONObjectExtension::GetFieldInt64(const Json& json, std::string_view field, std::int64_t defaultValue) {
    const Json* node = json.Find(field);
    if (!node) return defaultValue;
    // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992. The key exists here, so GetFieldNumber needs no default.
    return node->IsInteger() ? node->AsInt64() : SaturateTo<std::int64_t>(GetFieldNumber(json, field));
}

bool JSONObjectExtension::GetFieldBool(const Json& json, std::string_view field, bool defaultValue) {
    const Json* node = json.Find(field);
    // There is no conversion: a number 1 or a text "true" reads as false.
    return node ? node->IsBool() && node->AsBool() : defaultValue;
}

std::optional<std::vector<Json>> JSONObjectExtension::GetFieldArray(const Json& json, std::string_view field,
                                                                    bool defaultNewList) {
    const Json* node = json.Find(field);
    if (node && node->IsArray()) return node->Items();
    if (!node && defaultNewList) return std::vector<Json>();
    return std::nullopt;
}

}  // namespace lantern
