/*
 * Converts letter case, numbers, random draws and bytes into text without keeping any state.
 * `GetRandomIdString` builds on `Repeat` and `IntToString`, and the two `IntToString` overloads
 * meet in the one that takes the digits themselves.
 */
#include "game/foundation/utility/string_util.h"

#include <cctype>
#include <random>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/text_util.h"

namespace lantern {

std::string StringUtil::PascalCaseString(std::string_view str) {
    std::string text(str);
    // The cast matters because `std::tolower` is undefined for a negative `char`, as bytes beyond
    // ASCII can be.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    text.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(0))));
    return text;
}

std::string StringUtil::Repeat(std::string_view value, int count) {
    std::string text;
    for (int done = 0; done < count; ++done) text += value;
    return text;
}

std::string StringUtil::IntToString(std::int64_t value, std::string_view baseChars) {
    const auto base = std::ssize(baseChars);
    if (value < 0 || base < 2) throw Error("{} cannot be written in base {}", value, base);
    // Recursion writes the higher digits first: 125 in base 62 gives 125 / 62 = 2, then 125 % 62 =
    // 1, so "21".
    return (value >= base ? IntToString(value / base, baseChars) : "") + baseChars[value % base];
}

std::string StringUtil::IntToString(std::int64_t value, int targetDigitBase) {
    if (targetDigitBase > std::ssize(DEFAULT_BASE_STR)) throw Error("targetDigitBase is too large");
    // Without the `max`, a negative base would turn into a huge length and select the whole digit
    // set instead of throwing.
    return IntToString(value, DEFAULT_BASE_STR.substr(0, std::max(0, targetDigitBase)));
}

std::string StringUtil::GetRandomIdString(int length) {
    std::mt19937 random(WallClock::Now().Millisecond());
    const double drawn = std::uniform_real_distribution()(random) * std::pow(DEFAULT_BASE_STR.size(), length);
    const std::string padded = Repeat("0", length) + IntToString(SaturateTo<std::int64_t>(drawn), DEFAULT_BASE_STR);
    // Keeps the last `length` characters, so a small draw retains its leading zeros.
    return padded.substr(padded.size() - length);
}

bool StringUtil::IsNullOrWhiteSpace(std::optional<std::string_view> value) {
    return !value || Trim(*value).empty();
}

std::string StringUtil::BytesToString(std::span<const std::uint8_t> bytes) {
    return EncodeUtf8(DecodeUtf8(std::string(bytes.begin(), bytes.end())));
}

}  // namespace lantern
