#pragma once

#include "engine/core/json.h"
#include "engine/core/reflection.h"

// Records travel as JSON by field name. A key without a field is skipped and a field without a key keeps
// its default. A null empties a text, collection, optional or shared record. Enumerations are written by
// name and read by name or value. Date-times are written as "yyyy-MM-dd HH:mm:ss" without their offset.
// A value that does not fit its field throws, naming the field.

namespace lantern {

void ReadJson(const Json& json, const TypeInfo& type, void* value);

enum class DateStyle { Plain, WithOffset };
Json WriteJson(const TypeInfo& type, const void* source, DateStyle dates);
/// Appends the text of `WriteJson(...).Dump()`, written straight from the value.
void WriteJsonText(std::string& out, const TypeInfo& type, const void* source, DateStyle dates);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, TypeOf<T>(), &value);
    return value;
}

/// `DateStyle::WithOffset` is for a writer whose reader may live in another time zone.
template <class T>
Json ToJson(const T& value, DateStyle dates = DateStyle::Plain) {
    return WriteJson(TypeOf<T>(), &value, dates);
}

/// The same as `ToJson(value, dates).Dump()`, for less.
template <class T>
std::string ToJsonText(const T& value, DateStyle dates = DateStyle::Plain) {
    std::string text;
    WriteJsonText(text, TypeOf<T>(), &value, dates);
    return text;
}

}  // namespace lantern
