#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The CSV text that a table's source stands for, with its comments dropped and its `@for` rows written out.
/// It has no final line break, which the game would read as one more row. docs/content.md has the notation.
/// A mistake throws, naming `fileName` and the line.
std::string ExpandTable(std::string_view source, std::string_view fileName);

}  // namespace lantern
