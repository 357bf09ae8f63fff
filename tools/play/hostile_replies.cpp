/*
 * Damages JSON replies at random, to show how the game copes with them. `Spoil` first decides
 * whether to touch the body at all, then either replaces or cuts it whole, or makes up to three
 * changes in the parsed tree. For each change `Collect` lists the places in the tree, one is
 * drawn, and its value is dropped or swapped. Every decision draws from the one generator, so a
 * run repeats only with the same seed and the same bodies in the same order.
 */
#include "play/hostile_replies.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <limits>

#include "engine/core/json.h"

namespace lantern {
namespace {

/// A value in the reply and the way to reach it.
struct Spot {
    // Both pointers lead into the parsed reply and hold only until the tree is next changed.
    Json* value;
    Json* parent;
    /// Among the parent's members or items.
    std::size_t index;
    /// Such as "userInfo.myCharacters[2].level".
    std::string where;
    /// The member's name, or for an item that of the array.
    std::string key;
};

using Spots = std::vector<std::vector<Spot>>;

// Lists each value under its depth, parents before children. For {"a":{"b":[1,2]}} that is a at
// depth 1, a.b at 2, and a.b[0] and a.b[1] at 3. The root has no parent to drop it from, so it is
// not listed and depth 0 stays empty.
void Collect(Json& value, Json* parent, std::size_t index, std::string where, std::string key, std::size_t depth,
             Spots& byDepth) {
    if (parent) {
        if (byDepth.size() <= depth) byDepth.resize(depth + 1);
        byDepth[depth].push_back({&value, parent, index, where, key});
    }
    if (value.IsObject()) {
        auto& members = value.Members();
        for (std::size_t member = 0; member < members.size(); ++member) {
            const std::string& name = members[member].first;
            Collect(members[member].second, &value, member, where.empty() ? name : fmt::format("{}.{}", where, name),
                    name, depth + 1, byDepth);
        }
    } else if (value.IsArray()) {
        // Items inherit the key of their array, so the entries of a list of ids are recognised as
        // ids too.
        auto& items = value.Items();
        for (std::size_t item = 0; item < items.size(); ++item)
            Collect(items[item], &value, item, fmt::format("{}[{}]", where, item), key, depth + 1, byDepth);
    }
}

/// Names that hold an id, an index or a kind, which a reply can point at something the game does not have with.
bool NamesAnId(std::string key) {
    // The cast to unsigned matters: `tolower` is undefined for negative values, which bytes
    // outside ASCII can have as plain `char`.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Endings match loosely, so "paid" counts as an id as well. This only affects which kind of
    // damage is likely.
    constexpr std::array kEndings = {"id", "idx", "index", "num", "key", "type", "code", "kind", "slot", "level"};
    return std::ranges::any_of(kEndings, [&](std::string_view ending) { return key.ends_with(ending); });
}

// Values at and just past the limits of common number types. 2^63 is one more than a signed 64-bit
// integer holds, while -2^63 just fits; 2147483648 and -2147483649 do the same for 32 bits, and
// 4294967296 becomes 0 when cut to them. Any `choice` is allowed, as it wraps around.
Json ExtremeNumber(std::size_t choice) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    const std::array<Json, 18> numbers = {Json(1e308),
                                          Json(-1e308),
                                          Json(std::numeric_limits<double>::max()),
                                          Json(-0.0),
                                          Json(kTwoTo63),
                                          Json(-kTwoTo63),
                                          Json(std::numeric_limits<std::int64_t>::max()),
                                          Json(std::numeric_limits<std::int64_t>::min()),
                                          Json(std::int64_t{2147483648}),
                                          Json(std::int64_t{-2147483649}),
                                          Json(std::int64_t{4294967296}),
                                          Json(-1),
                                          Json(0),
                                          Json(5e-324),
                                          Json(0.5),
                                          Json(-2.5),
                                          Json(1e60),
                                          Json(-1e61)};
    return numbers[choice % numbers.size()];
}

/// Texts that a careless reader takes for numbers, or fails on.
Json NumberText(std::size_t choice) {
    // Some overflow, such as "1e999" in a double or 2^64 in 64 bits. Others, such as "12abc" and
    // "1,000", yield a number to a reader that stops at the first character it does not know.
    constexpr std::array kTexts = {"NaN",
                                   "nan",
                                   "Infinity",
                                   "-Infinity",
                                   "1e999",
                                   "-1e999",
                                   "-0",
                                   "1e308",
                                   "0x7fff",
                                   " 7",
                                   "1,000",
                                   "",
                                   "12abc",
                                   "-1",
                                   "9223372036854775808",
                                   "18446744073709551616",
                                   "2147483648",
                                   "-2147483649"};
    return Json(kTexts[choice % kTexts.size()]);
}

Json UnknownId(const Json& old, std::size_t choice) {
    // A text id stays a text and anything else becomes a number, so the reply keeps a plausible
    // shape and the lookup of the id is what gets tested. The old id with "?" added is a near
    // miss.
    if (old.IsString()) {
        const std::array<Json, 7> texts = {
            Json("unknown"),    Json(old.AsString() + "?"), Json(""), Json("없는것"), Json("../../x"),
            Json("<b>{0}</b>"), Json("999999999999")};
        return texts[choice % texts.size()];
    }
    const std::array<Json, 7> numbers = {Json(999999),
                                         Json(-1),
                                         Json(std::numeric_limits<int>::max()),
                                         Json(std::numeric_limits<int>::min()),
                                         Json(std::int64_t{1'000'000'000'000'000}),
                                         Json(-1e15),
                                         Json(31.5)};
    return numbers[choice % numbers.size()];
}

}  // namespace

std::string HostileReplies::Spoil(std::string_view body) {
    // Cleared before the early returns, so that an untouched reply leaves no entries from the one
    // before.
    changes.clear();
    // `Below(100)` gives 0 to 99, so 35 spoils on 0 to 34, 0 spoils nothing and 100 spoils
    // everything that parses.
    if (static_cast<int>(Below(100)) >= percent_) return std::string(body);
    auto reply = Json::TryParse(body);
    if (!reply) return std::string(body);

    // Now and then the whole body is wrong, as from a proxy or a dying connection.
    if (Below(20) == 0) {
        const std::size_t choice = Below(5);
        if (choice == 0) {
            // Always shorter than the body: 40 bytes are cut to between 0 and 39. The test for
            // empty keeps `Below` from dividing by zero.
            const std::size_t length = body.empty() ? 0 : Below(body.size());
            changes.push_back(fmt::format("cut short after {} of {} bytes", length, body.size()));
            return std::string(body.substr(0, length));
        }
        constexpr std::array kBodies = {"", "null", "[]", "<html>502 Bad Gateway</html>", R"({"success":true})"};
        // Choice 0 has returned above, so the entries from 1 on are the ones picked here.
        changes.push_back(fmt::format("the body is '{}'", kBodies[choice]));
        return kBodies[choice];
    }

    for (std::size_t change = 1 + Below(3); change > 0; --change) {
        Spots byDepth;
        // Collected afresh for each change, because the one before may have erased or replaced
        // values that older spots point to. A later change can also hit what an earlier one put
        // in.
        Collect(*reply, nullptr, 0, "", "", 0, byDepth);
        // Depth 0 is always empty, and `Below` needs a limit above zero. Nothing remains when the
        // reply is a single value or an empty container.
        std::erase_if(byDepth, [](const auto& spots) { return spots.empty(); });
        if (byDepth.empty()) break;
        // Each depth is as likely as any other, so that a deep list of items does not drown the top keys.
        const auto& spots = byDepth[Below(byDepth.size())];
        const Spot& spot = spots[Below(spots.size())];
        Json& value = *spot.value;

        // The second draw happens only for names that look like ids. In the other 60 of 100 cases
        // they go on to the general damage below.
        if (NamesAnId(spot.key) && Below(100) < 40) {
            value = UnknownId(value, Below(100));
            changes.push_back(fmt::format("{}: unknown {}", spot.where, value.Dump()));
            continue;
        }
        // Of 100 draws, 30 drop the value, 35 put in an odd number and 35 change the type.
        const std::size_t kind = Below(100);
        if (kind < 30) {
            changes.push_back(fmt::format("{}: dropped", spot.where));
            if (spot.parent->IsObject()) {
                // From here `value` no longer refers to this spot's value, so nothing below may
                // use it after the erase.
                spot.parent->Members().erase(spot.parent->Members().begin() + static_cast<std::ptrdiff_t>(spot.index));
            } else {
                spot.parent->Items().erase(spot.parent->Items().begin() + static_cast<std::ptrdiff_t>(spot.index));
            }
        } else if (kind < 65) {
            // A number gets another number. Anything else gets a number or a numeric text with
            // equal chance.
            value = value.IsNumber() || Below(2) == 0 ? ExtremeNumber(Below(100)) : NumberText(Below(100));
            changes.push_back(fmt::format("{}: {}", spot.where, value.Dump()));
        } else {
            // Another type than it has: null, a flag, a number, a text, or the old value wrapped in a list or object.
            const std::array<Json, 7> others = {Json(),
                                                Json(Below(2) == 0),
                                                Json(7),
                                                Json("한글"),
                                                Json::Array(),
                                                Json::Array({value}),
                                                Json::Object({{"x", value}})};
            Json other;
            // Draws until the type differs. An old list rejects both list entries, which leaves
            // five to choose from, so there is always a way out.
            do {
                other = others[Below(others.size())];
            } while (other.IsNull() == value.IsNull() && other.IsBool() == value.IsBool() &&
                     other.IsNumber() == value.IsNumber() && other.IsString() == value.IsString() &&
                     other.IsArray() == value.IsArray() && other.IsObject() == value.IsObject());
            value = std::move(other);
            const std::string text = value.Dump();
            changes.push_back(fmt::format("{}: {}", spot.where, text.size() > 40 ? text.substr(0, 40) + "…" : text));
        }
    }
    return reply->Dump();
}

}  // namespace lantern
