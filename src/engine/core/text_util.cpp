/*
 * Trims, splits, parses and recodes text. `ParseWhole` serves both number parsers, and
 * `TakeCodePoint` serves decoding and counting alike, so malformed bytes are judged the same way
 * in each. `Trim` and `Split` return views into the caller's text, which must outlive them.
 */
#include "engine/core/text_util.h"

#include <charconv>
#include <cmath>

namespace lantern {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" is left alone and
    // fails, rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool IsScalarValue(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

/// Takes one character, or one offending byte, off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return kReplacement;

    char32_t point = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // Only the lead byte is gone so far, so what follows is read afresh: E2 41 gives U+FFFD
        // and then "A".
        if ((byte & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    // Rejects overlong spellings, such as C0 80 for zero.
    const char32_t smallest = following == 1 ? 0x80 : following == 2 ? 0x800 : 0x10000;
    return point >= smallest && IsScalarValue(point) ? point : kReplacement;
}

std::size_t Utf16Units(char32_t point) {
    return point > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For blank text the search gives `npos`: `min` then strips everything, and `npos + 1` wraps
    // to 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, hence the guard. Inserted text is not searched
    // again.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t point : codePoints) {
        if (!IsScalarValue(point)) point = kReplacement;
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The cast below keeps the marker's low byte. U+20AC has two following bytes: E0 combined
        // with 2 gives E2, then come 82 and AC.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(marker | point >> (6 * following));
        for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (point >> shift & 0x3F));
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) length += Utf16Units(TakeCodePoint(text));
    return length;
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::u32string kept;
    std::size_t position = 0;
    for (const char32_t point : DecodeUtf8(text)) {
        const std::size_t end = position + Utf16Units(point);
        // Testing `position` first keeps the subtraction from wrapping; `start + count` could
        // overflow with the default count.
        if (position >= start && end - start <= count) kept += point;
        position = end;
    }
    return EncodeUtf8(kept);
}

}  // namespace lantern
