/*
 * Turns scenario text into steps and hands out a step's words one at a time. ReadScenario goes
 * through a file with Append, which puts the lines of an included file where the include stands,
 * so steps come out in playing order. SplitWords cuts each line and leaves quoted parts to
 * TakeQuoted. StepWords then walks the words of one line and throws on what does not fit.
 */
#include "play/scenario.h"

#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/text_util.h"
#include "platform/files.h"

namespace lantern {
namespace {

// The first file has depth 0, so a file that includes itself is read nine times before the tenth
// is refused.
constexpr int kDeepestInclude = 8;

// `rest` must begin at the opening quote. Afterwards it begins right behind the closing one, so
// "a"b gives two words.
ScenarioLine::Word TakeQuoted(std::string_view& rest) {
    ScenarioLine::Word word{.quoted = true};
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return word;
        }
        // A backslash keeps the next character as it is, except that \n becomes a line break. One
        // at the very end steps past the text, so the quote counts as unclosed.
        const bool escaped = rest[at] == '\\' && ++at < rest.size();
        if (at < rest.size()) word.text += escaped && rest[at] == 'n' ? '\n' : rest[at];
    }
    throw Error("a quote is never closed");
}

std::vector<ScenarioLine::Word> SplitWords(std::string_view rest) {
    std::vector<ScenarioLine::Word> words;
    // A # starts a comment only where a word could begin; a#b is one word.
    for (rest = Trim(rest); !rest.empty() && rest[0] != '#'; rest = Trim(rest)) {
        if (rest[0] == '"') {
            words.push_back(TakeQuoted(rest));
        } else {
            words.push_back({std::string(rest.substr(0, rest.find_first_of(" \t")))});
            rest.remove_prefix(words.back().text.size());
        }
    }
    return words;
}

void Append(const std::filesystem::path& file, int depth, std::vector<ScenarioLine>& lines) {
    const std::string text = ReadFile(file);
    int number = 0;
    for (std::string_view source : Split(text, '\n')) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        try {
            const auto words = SplitWords(source);
            if (words.empty()) continue;
            if (words[0].text != "include") {
                lines.push_back({place, words[0].text, {words.begin() + 1, words.end()}});
                continue;
            }
            if (words.size() != 2) throw Error("include takes one file");
            if (depth == kDeepestInclude) throw Error("a file includes itself");
            // The path is relative to the including file, not to the working folder.
            Append(file.parent_path() / words[1].text, depth + 1, lines);
        } catch (const Error& error) {
            // Each level of include adds its own place in front, as in "a:3: b:7: ...".
            throw Error("{}: {}", place, error.what());
        }
    }
}

}  // namespace

std::vector<ScenarioLine> ReadScenario(const std::string& file) {
    std::vector<ScenarioLine> lines;
    Append(file, 0, lines);
    if (lines.empty()) throw Error("{}:1: the scenario has no steps", file);
    return lines;
}

ScenarioLine ReadStep(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.empty()) throw Error("'{}' is no step", text);
    // There is no file to point to, so the step's own text serves as its place.
    return {std::string(text), words[0].text, {words.begin() + 1, words.end()}};
}

std::string StepWords::Text(std::string_view what) {
    if (AtEnd()) throw Error("{} is missing", what);
    return words_[next_++].text;
}

double StepWords::Number(std::string_view what, double least, double most) {
    const std::string text = Text(what);
    const auto number = ParseNumber(text);
    // Asking for the range to hold, rather than for a breach of it, refuses NaN too.
    if (!number || !(*number >= least && *number <= most))
        throw Error("{} must be from {} to {}, not '{}'", what, least, most, text);
    return *number;
}

bool StepWords::Take(std::string_view keyword) {
    // A quoted word is never a keyword, so quoting lets a step take the same word as plain text.
    const bool found = !AtEnd() && !NextIsQuoted() && words_[next_].text == keyword;
    next_ += found;
    return found;
}

void StepWords::RequireEnd() const {
    if (!AtEnd()) throw Error("'{}' is one word too many", words_[next_].text);
}

}  // namespace lantern
