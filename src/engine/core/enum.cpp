/*
 * Turns the text of an enumerator list into a table of names and values, then searches it in both
 * directions. The `ENUM` macros build one table per enumeration on the first `NamesOf` call, and
 * lookups scan it in declaration order.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/reflection.h"
#include "engine/core/text_util.h"

namespace lantern {

EnumNames::EnumNames(std::string_view declaration) {
    // Counts as the language does: `A, B = 5, C` gives 0, 5 and 6. Being 64-bit, it can step past
    // the largest int after the last member.
    std::int64_t next = 0;
    for (const std::string_view entry : detail::SplitNames(declaration)) {
        const auto sides = Split(entry, '=');
        if (sides.size() > 1) {
            const auto given = ParseInteger(Trim(sides[1]));
            if (!given) throw Error("the value in \"{}\" must be a decimal literal", entry);
            next = *given;
        }
        members_.push_back({Trim(sides[0]), static_cast<int>(next++)});
    }
}

std::string EnumNames::Name(int value) const {
    // When two members share a value, the one declared first gives the name.
    const auto found = std::ranges::find(members_, value, &Member::value);
    return found == members_.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? std::nullopt : std::optional(found->value);
}

std::optional<int> EnumNames::Parse(std::string_view text) const {
    if (const auto named = Find(text)) return named;
    const auto number = ParseInteger(text);
    // A number outside the range of int gives none instead of being cut.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace lantern
