#pragma once

#include <string>

// Number texts that do not depend on the locale. They start from the value's first 15 significant
// digits and round halves away from zero.

namespace lantern {

/// With thousands separators: `FormatGrouped(1234.5, 2)` is "1,234.50".
std::string FormatGrouped(double value, int decimals = 0);

/// Without separators: `FormatFixed(1234.5, 2)` is "1234.50".
std::string FormatFixed(double value, int decimals);

/// The shortest form within 15 significant digits (7 for a float): "3.3", "100", "1E+15", "1E-05".
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

}  // namespace lantern
