#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lantern {

/// A JSON value. Objects keep their members in insertion order and 64-bit integers stay exact.
/// Asking a value for what it is not throws.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `Json::Object({{"stage", 3}, {"won", true}})`
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::vector<Json> items = {});

    static Json Parse(std::string_view text);
    /// None for a text that is not JSON or nests absurdly deep.
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump() const;
    /// Appends the text that `Dump` gives, and below, that of a string or a number as a value would hold them.
    void DumpTo(std::string& out) const;
    static void DumpTo(std::string& out, std::string_view text);
    static void DumpTo(std::string& out, std::int64_t number);
    static void DumpTo(std::string& out, double number);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// A number that is held as an exact 64-bit integer.
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// The integer forms drop a fraction and throw for a number outside their range.
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// None when this is not an object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& At(std::string_view key) const;

    /// Replaces the member in place or appends it. A null becomes an object first. Returns this value.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// A null becomes an array first.
    void Push(Json item);

    /// Numbers compare by value and objects regardless of their order.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Require(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value_;
};

}  // namespace lantern
