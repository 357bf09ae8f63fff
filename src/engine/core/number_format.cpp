/*
 * Turns a number into text by way of its decimal digits: `Decimal` takes them from fmt's
 * scientific form, and rounding and layout then work on characters instead of binary fractions.
 * `FixedText` rounds to a set number of decimals, while `GeneralText` drops trailing zeros and
 * chooses between plain and exponent form. Both handle infinities and not-a-number first, because
 * `Decimal` can only parse finite values.
 */
#include "engine/core/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace lantern {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

/// A magnitude as decimal digits, with `point` of them before the decimal point.
struct Decimal {
    std::string digits;
    int point;

    // 1234.5 with 15 digits prints as 1.23450000000000e+03, which gives the digits 123450000000000
    // and a `point` of 4. `significant` must be at least 2, as the character after the first digit
    // is skipped as the decimal point.
    Decimal(double value, int significant) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t exponent = scientific.find('e');
        digits = scientific[0] + scientific.substr(2, exponent - 2);
        point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    void Round(int decimals) {
        const int kept = point + decimals;
        // Read before `resize` cuts this digit off. 9.995 to 2 decimals keeps 999, and the 5
        // carries through all of them to 000; the inserted 1 and a `point` of 2 then make 10.00.
        bool carry = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) {
            digits.insert(0, "1");
            ++point;
        }
    }

    std::string Text(bool negative, int decimals, bool grouped) const {
        // Tested on the rounded digits, so -0.001 with 2 decimals gives 0.00 without a sign.
        std::string text = negative && !IsZero() ? "-" : "";
        if (point <= 0) text += '0';
        for (int index = 0; index < point; ++index) {
            if (grouped && index > 0 && (point - index) % 3 == 0) text += ',';
            text += DigitAt(index);
        }
        if (decimals > 0) text += '.';
        for (int index = 0; index < decimals; ++index) text += DigitAt(point + index);
        return text;
    }
};

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

std::string FixedText(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal decimal(value, kDoubleDigits);
    decimal.Round(decimals);
    return decimal.Text(value < 0, decimals, grouped);
}

std::string GeneralText(double value, int significant) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal decimal(value, significant);
    // A zero has no such digit, so `npos + 1` wraps to 0. The count of decimals passed to `Text`
    // may then be negative, as it is for 100 (1 - 3), and prints no decimals.
    const int length = static_cast<int>(decimal.digits.find_last_not_of('0') + 1);
    const int exponent = decimal.point - 1;
    if (exponent > -5 && exponent < significant) return decimal.Text(value < 0, length - decimal.point, false);
    // Puts the point after the first digit: 1.5e20 becomes 1.5E+20.
    decimal.point = 1;
    return fmt::format("{}E{:+03}", decimal.Text(value < 0, length - 1, false), exponent);
}

}  // namespace

std::string FormatGrouped(double value, int decimals) {
    return FixedText(value, decimals, true);
}
std::string FormatFixed(double value, int decimals) {
    return FixedText(value, decimals, false);
}
std::string FormatGeneral(double value) {
    return GeneralText(value, kDoubleDigits);
}
std::string FormatGeneral(float value) {
    return GeneralText(value, kFloatDigits);
}

}  // namespace lantern
