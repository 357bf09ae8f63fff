/*
 * Reads colours from hex texts and document nodes. A node is matched by its list length first and
 * then handed to the hex reader, so whatever neither accepts ends in one error naming the node's
 * place.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/document.h"

namespace lantern {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = text.size() == 3 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t channel = 0; channel * width < text.size(); ++channel) {
        const char* first = text.data() + channel * width;
        unsigned value = 0;
        // Stopping before `width` characters means one of them is no hex digit, as in "#12g".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit spans 0 to 15 and two span 0 to 255, so "#fc0" gives 1, 0.8 and 0.
        channels.at(channel) = static_cast<float>(value) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromDocument(const Document& source) {
    const auto& parts = source.children;
    // The colour may itself be a list. Its own opacity is replaced, not multiplied.
    if (source.IsList() && parts.size() == 2) return FromDocument(parts[0]).WithAlpha(parts[1].AsFloat());
    if (source.IsList() && (parts.size() == 3 || parts.size() == 4)) {
        return {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(), parts.size() == 4 ? parts[3].AsFloat() : 1};
    }
    if (const auto color = FromHex(source.text)) return *color;
    source.Fail("expected a colour such as \"#ffcc00\" (in quotes) or [1, 0.8, 0]");
}

}  // namespace lantern
