#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

// Texts may colour a stretch with <color=#ff3300>…</color>, or with a name such as <color=red>.
// Anything else in angle brackets shows as it is.

namespace lantern {

/// Makes outside text, such as a nickname or a server's reason, safe to put into a text with markup.
std::string Literal(std::string_view text);

struct Letter {
    char32_t character;
    /// None for the text's own colour.
    std::optional<Color> color;
};

std::vector<Letter> ParseMarkup(std::string_view text);

/// What the player reads.
std::string PlainText(std::string_view text);

}  // namespace lantern
