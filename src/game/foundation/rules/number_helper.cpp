#include "game/foundation/rules/number_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lantern {

std::string NumberHelper::GetNumString(double num) {
    const double whole = std::min(std::trunc(num + 0.5), std::numeric_limits<double>::max());
    if (!(whole > 0)) return "0";
    if (whole < 1000) return std::to_string(static_cast<int>(whole));

    // Both digits and exponent come from the decimal text: a logarithm is off by one near powers of ten.
    const std::string scientific = fmt::format("{:.14e}", whole);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    std::string text = scientific.front() + scientific.substr(2, 3);
    text.insert(exponent % 3 + 1, 1, '.');

    constexpr int kLetters = 26;
    const int step = exponent / 3 - 1;
    if (step >= kLetters) text += static_cast<char>('a' + step / kLetters - 1);
    return text + static_cast<char>('a' + step % kLetters);
}

}  // namespace lantern
