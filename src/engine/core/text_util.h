#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Bytes that are not valid UTF-8 read as U+FFFD.

namespace lantern {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces; an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// None unless the whole text is one number.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The length in 16-bit units, which is how the server and the chat count.
std::size_t Utf16Length(std::string_view text);
/// `count` 16-bit units from `start`, as far as there are any. Half a surrogate pair is dropped.
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

}  // namespace lantern
