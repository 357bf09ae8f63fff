/*
 * Splits text into letters that carry the colour in force, and neutralises tags in outside text.
 * ParseMarkup stacks open colours, so closing an inner tag returns to the outer one. Literal
 * depends on it: the joiner after each "<" breaks the match with a tag, and the parser then drops
 * it.
 */
#include "engine/ui/markup.h"

#include "engine/core/text_util.h"

namespace lantern {
namespace {

/// Invisible. After a "<" it keeps that from opening a tag.
constexpr char32_t kWordJoiner = 0x2060;

std::optional<Color> NamedColor(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"red", "#f00"},  {"green", "#008000"}, {"blue", "#00f"},  {"yellow", "#ff0"},  {"orange", "#ffa500"},
        {"cyan", "#0ff"}, {"lime", "#0f0"},     {"white", "#fff"}, {"grey", "#808080"}, {"black", "#000"}};
    for (const auto& [known, hex] : kNames) {
        if (known == name) return Color::FromHex(hex);
    }
    // Whatever is no known name is tried as hex; if that yields none, ParseMarkup shows the tag as
    // text.
    return Color::FromHex(name);
}

}  // namespace

std::string Literal(std::string_view text) {
    return ReplaceAll(text, "<", "<\u2060");
}

std::vector<Letter> ParseMarkup(std::string_view text) {
    constexpr std::u32string_view kOpen = U"<color=";
    constexpr std::u32string_view kClose = U"</color>";
    constexpr std::size_t kLongestTag = 18;

    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> open;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // Looking no further than 18 characters leaves at most 10 between "=" and ">", and keeps
        // an unclosed tag from scanning the whole rest.
        const std::size_t end = rest.starts_with(kOpen) ? rest.substr(0, kLongestTag).find('>') : std::string::npos;
        const auto color = end == std::string::npos
                               ? std::nullopt
                               : NamedColor(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())));
        if (color) {
            open.push_back(*color);
            rest.remove_prefix(end + 1);
        } else if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            rest.remove_prefix(kClose.size());
        } else {
            // Also reached by a closing tag with nothing open, which then shows. Taking one
            // character each time keeps the loop moving. A joiner is dropped wherever it stands.
            if (rest[0] != kWordJoiner)
                letters.push_back({rest[0], open.empty() ? std::nullopt : std::optional(open.back())});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

std::string PlainText(std::string_view text) {
    std::u32string characters;
    for (const Letter& letter : ParseMarkup(text)) characters += letter.character;
    return EncodeUtf8(characters);
}

}  // namespace lantern
