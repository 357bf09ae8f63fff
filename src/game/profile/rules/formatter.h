#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record_json.h"

namespace lantern {

/// Turns a record, or a JSON document, into JSON text and back. An absent one is the empty text.
template <class T>
class Formatter {
public:
    static std::string Serialize(const std::optional<T>& obj) { return obj ? ToJson(*obj).Dump() : std::string(); }

    /// A text that is not JSON gives an empty document, but no record.
    static std::optional<T> Deserialize(std::string_view str) {
        if (str.empty()) return std::nullopt;
        if constexpr (std::is_same_v<T, Json>) {
            return std::optional<Json>(std::in_place, Json::TryParse(str).value_or(Json::Object()));
        } else {
            return FromJson<T>(Json::Parse(str));
        }
    }

    /// A deep copy of what travels on the wire.
    static std::optional<T> Copy(const std::optional<T>& obj) { return Deserialize(Serialize(obj)); }
};

/// Gives the record `Self` its JSON as its text form.
template <class Self>
struct PacketData {
    std::string ToString() const { return Formatter<Self>::Serialize(static_cast<const Self&>(*this)); }
};

}  // namespace lantern
