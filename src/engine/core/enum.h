#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose names are known at run time. A value may be given as a decimal literal:
/// `ENUM(GroundAirType, Ground = 1, Air = 2, Any = 65535);`
#define ENUM(Name, ...) LANTERN_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)

/// The same inside a class.
#define MEMBER_ENUM(Name, ...) LANTERN_ENUM(friend, Name, __VA_ARGS__)

#define LANTERN_ENUM(linkage, Name, ...)                       \
    enum class Name : int;                                     \
    linkage const ::lantern::EnumNames& NamesOf(Name) {        \
        static const ::lantern::EnumNames names(#__VA_ARGS__); \
        return names;                                          \
    }                                                          \
    enum class Name : int { __VA_ARGS__ }

namespace lantern {

/// The members of one enumeration, in declaration order.
class EnumNames {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    /// The member's name, or the decimal value when it has none.
    std::string Name(int value) const;
    /// The value of the member spelled exactly so.
    std::optional<int> Find(std::string_view name) const;
    /// As `Find`, but a decimal integer gives that value.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::vector<Member> members_;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return NamesOf(value).Name(static_cast<int>(value));
}

/// From a member's exact name or a decimal value.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const auto value = NamesOf(Enum{}).Parse(text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
const std::vector<Enum>& EnumValues() {
    static const auto values = [] {
        std::vector<Enum> all;
        for (const auto& member : NamesOf(Enum{}).Members()) all.push_back(static_cast<Enum>(member.value));
        return all;
    }();
    return values;
}

/// An enumeration's value, for indexing and for the wire.
template <NamedEnum Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace lantern
