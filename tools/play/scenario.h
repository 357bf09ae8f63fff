#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lantern {

/// One line of a scenario. docs/scenarios.md describes the language.
struct ScenarioLine {
    struct Word {
        std::string text;
        bool quoted = false;
    };

    /// "file:line"
    std::string place;
    std::string step;
    std::vector<Word> words;
};

/// The lines of a scenario file, without comments and with every `include` spelled out.
std::vector<ScenarioLine> ReadScenario(const std::string& file);
/// One step as a scenario would write it, for C++ that plays a few. `include` is no step.
ScenarioLine ReadStep(std::string_view text);

/// Hands out the words after a step's name from left to right, and throws when they are not what is asked for.
class StepWords {
public:
    explicit StepWords(const ScenarioLine& line) : words_(line.words) {}

    bool AtEnd() const { return next_ == words_.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }

    /// `what` names the missing thing in the complaint.
    std::string Text(std::string_view what);
    std::string TextOr(std::string fallback) { return AtEnd() ? fallback : Text(""); }
    double Number(std::string_view what, double least, double most);
    /// Takes the next word if it is this keyword.
    bool Take(std::string_view keyword);
    void RequireEnd() const;

private:
    const std::vector<ScenarioLine::Word>& words_;
    std::size_t next_ = 0;
};

}  // namespace lantern
