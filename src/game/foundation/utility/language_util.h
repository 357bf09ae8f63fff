#pragma once

#include <string>
#include <utility>

namespace lantern {

/// Exchanges values.
struct CSharpUtil {
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

/// Tells code about itself.
struct ReflectionUtil {
    /// The caller's bare name, without class or parameters.
    static std::string GetCurrentMethodName(const char* caller = __builtin_FUNCTION()) { return caller; }
};

}  // namespace lantern
