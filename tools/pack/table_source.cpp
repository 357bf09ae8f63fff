/*
 * Expands the notation of a table source into plain CSV rows, one source line at a time.
 * `ExpandTable` gathers `@for` lines until a row follows, then `WriteRows` runs through the
 * combinations of their values and `FillRow` replaces every `$(...)` in the row. What stands
 * inside goes to `Substitution`, which knows plain variables, formulas and numbered choices, and
 * leaves arithmetic to `Formula`. Errors are thrown without a position, and `ExpandTable` adds the
 * file and line on their way out.
 */
#include "pack/table_source.h"

#include <charconv>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/error.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

using Bindings = std::map<std::string_view, std::string>;

// The name is a view into the source text, which must therefore outlive the loop and the bindings
// keyed by that name.
struct Loop {
    std::string_view name;
    std::vector<std::string> values;
};

/// Evaluates arithmetic over the loop variables, by recursive descent.
class Formula {
public:
    static double Evaluate(std::string_view text, const Bindings& bindings) {
        Formula formula(text, bindings);
        const double value = formula.Sum();
        // Text left over, as in "2 3", means that the grammar stopped early. The finite check
        // turns down results such as 5/0.
        if (!formula.rest_.empty() || !std::isfinite(value)) throw Error("\"{}\" is not a formula", text);
        return value;
    }

private:
    Formula(std::string_view text, const Bindings& bindings) : rest_(text), bindings_(bindings) {}

    // Drops spaces, then consumes the token if it comes next. It tests a bare prefix with no
    // regard for where a word ends, so the order in which callers try their tokens matters.
    bool Take(std::string_view token) {
        rest_ = Trim(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    double SumBefore(std::string_view token) {
        const double value = Sum();
        if (!Take(token)) throw Error("a \"{}\" is missing", token);
        return value;
    }

    // Works from left to right, so 7 - 2 - 1 is 4. The precedence comes from the calls: a sum is
    // made of products, a product of powers, a power of operands.
    double Sum() {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Power();;) {
            if (Take("*"))
                value *= Power();
            else if (Take("/"))
                value /= Power();
            else
                return value;
        }
    }

    double Power() {
        const double base = Operand();
        // Recursing into `Power` for the exponent groups from the right: 2^3^2 is 2^9 = 512.
        return Take("^") ? std::pow(base, Power()) : base;
    }

    double Operand() {
        if (Take("(")) return SumBefore(")");
        // Function names are taken together with their parenthesis and before the variables, so a
        // variable called "min" is still found when no parenthesis follows it.
        if (Take("floor(")) return std::floor(SumBefore(")"));
        if (const bool least = Take("min("); least || Take("max(")) {
            const double first = SumBefore(",");
            return least ? std::min(first, SumBefore(")")) : std::max(first, SumBefore(")"));
        }
        for (const auto& [name, value] : bindings_) {
            // A variable that holds text gives NaN, which sums and products carry on to the finite
            // check in `Evaluate`.
            if (Take(name)) return ParseNumber(value).value_or(NAN);
        }
        double number = 0;
        // `from_chars` does not skip spaces; the attempts of `Take` above have already removed
        // them. It reads a leading minus as part of the number, so -2^2 is 4.
        const auto [end, failure] = std::from_chars(rest_.begin(), rest_.end(), number);
        if (failure != std::errc()) throw Error("a number is missing at \"{}\"", rest_);
        rest_ = {end, rest_.end()};
        return number;
    }

    std::string_view rest_;
    const Bindings& bindings_;
};

std::string Substitution(std::string_view inside, const Bindings& bindings) {
    // A variable alone is copied as it stands, so it may hold text and does not go through number
    // formatting.
    if (bindings.contains(inside)) return bindings.at(inside);
    const auto colon = inside.find(':');
    const double value = Formula::Evaluate(inside.substr(0, colon), bindings);
    if (colon == std::string_view::npos) return fmt::format("{:.10g}", value);
    // Must come before the index is worked out, since a value below 1 would make it negative.
    if (value < 1) throw Error("choices count from 1");
    const auto choices = Split(inside.substr(colon + 1), '|');
    // Choices wrap around and fractions are cut off: with three choices, 5 gives fmod(4, 3) = 1,
    // the second one, and so does 2.7.
    return std::string(choices[static_cast<std::size_t>(std::fmod(value - 1, choices.size()))]);
}

std::string FillRow(std::string_view row, const Bindings& bindings) {
    std::string text;
    for (std::size_t start; (start = row.find("$(")) != std::string_view::npos;) {
        std::size_t end = start + 2;
        // Counts nested parentheses, so that `$(min(i,2))` ends at its last one. `end` stops just
        // past it, and the 3 taken off below stands for "$(" and ")".
        for (int depth = 1; depth > 0; ++end) {
            if (end == row.size()) throw Error("a \"$(\" is not closed");
            depth += (row[end] == '(') - (row[end] == ')');
        }
        text.append(row.substr(0, start)).append(Substitution(row.substr(start + 2, end - start - 3), bindings));
        row.remove_prefix(end);
    }
    return text.append(row);
}

Loop ReadLoop(std::string_view line) {
    const auto words = Split(Trim(line), ' ');
    if (words.size() < 3) throw Error("@for takes a name and its values");
    const auto dots = words[2].find("..");
    // Only the first value is looked at for "..", so a range has to come directly after the name.
    if (dots == std::string_view::npos) return {words[1], {words.begin() + 2, words.end()}};

    const auto first = ParseInteger(words[2].substr(0, dots));
    const auto last = ParseInteger(words[2].substr(dots + 2));
    if (!first || !last) throw Error("\"{}\" is not a range", words[2]);
    Loop loop{words[1]};
    // Both ends belong to the range: 1..3 gives 1, 2 and 3. A range that runs downwards has no
    // values, and its row is then not written at all.
    for (auto value = *first; value <= *last; ++value) loop.values.push_back(std::to_string(value));
    return loop;
}

// The first loop is the outermost and the last one changes fastest: a in 1..2 and b in x y give
// 1x, 1y, 2x, 2y. `bindings` is passed by value, so each level of the recursion changes its own
// copy.
void WriteRows(std::string_view row, std::span<const Loop> loops, Bindings bindings, std::vector<std::string>& rows) {
    if (loops.empty()) return rows.push_back(FillRow(row, bindings));
    for (const std::string& value : loops.front().values) {
        bindings[loops.front().name] = value;
        WriteRows(row, loops.subspan(1), bindings, rows);
    }
}

}  // namespace

std::string ExpandTable(std::string_view source, std::string_view fileName) {
    std::vector<std::string> rows;
    std::vector<Loop> loops;
    int lineNumber = 0;
    for (std::string_view line : Split(source, '\n')) try {
            ++lineNumber;
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.starts_with("@for ")) {
                loops.push_back(ReadLoop(line));
            } else if (!line.empty() && !line.starts_with('#')) {
                WriteRows(line, loops, {}, rows);
                // Loops serve the next row only. Blank lines and comments in between do not end
                // them.
                loops.clear();
            }
        } catch (const Error& error) {
            throw Error("{}:{}: {}", fileName, lineNumber, error.what());
        }
    return fmt::format("{}", fmt::join(rows, "\n"));
}

}  // namespace lantern
