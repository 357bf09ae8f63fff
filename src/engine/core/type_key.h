#pragma once

#include <string_view>

namespace lantern {

/// Identifies a type by address, and works for types that are only declared.
struct TypeTag {
    std::string_view name;
};
using TypeKey = const TypeTag*;

namespace detail {

template <class T>
constexpr auto NameOfType() {
    constexpr std::string_view kNamespace = "lantern::";
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
    return name;
}

template <class T>
inline constexpr TypeTag kTypeTag{NameOfType<T>()};

}  // namespace detail

template <class T>
constexpr TypeKey KeyOf() {
    return &detail::kTypeTag<T>;
}

/// Throws the error for a reference to `type` that was followed although it leads nowhere.
[[noreturn]] void ThrowMissing(TypeKey type);

}  // namespace lantern
