#pragma once

#include <string>

namespace lantern {

/// Writes large amounts the short way that the whole game uses.
struct NumberHelper {
    /// Up to 999 in full, then four digits, cut and not rounded, with letters that count powers of a
    /// thousand: "1.234a", "12.34b", "1.000aa". Anything below one half is "0".
    static std::string GetNumString(double num);
};

}  // namespace lantern
