#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// Small conversions of texts and number bases.
struct StringUtil {
    static constexpr std::string_view DEFAULT_BASE_STR =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view DEFAULT_BASE_CAPITAL_STR = DEFAULT_BASE_STR.substr(0, 36);

    /// "hELLO" becomes "Hello". Throws for an empty text.
    static std::string PascalCaseString(std::string_view str);
    static std::string Repeat(std::string_view value, int count);

    /// These throw for a negative value and for fewer than two digits.
    static std::string IntToString(std::int64_t value, std::string_view baseChars);
    static std::string IntToString(std::int64_t value, int targetDigitBase);

    /// Up to 10 base-62 digits. It follows from the clock's milliseconds, so it is neither secret nor unique.
    static std::string GetRandomIdString(int length);

    static bool IsNullOrWhiteSpace(std::optional<std::string_view> value);

    /// Bytes that are not UTF-8 read as U+FFFD.
    static std::string BytesToString(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> StringToBytes(std::string_view str) { return {str.begin(), str.end()}; }
};

}  // namespace lantern
