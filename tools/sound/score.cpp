/*
 * Turns a written score into timed notes with frequencies, track by track. Score::Read checks the
 * fields, has a NoteReader spell out each track's line, patterns and repeats included, and
 * collects the notes with their oscillators. Positions are written in beats and turned into
 * seconds here through the tempo. Bad input is reported through Fail on the part of the document
 * that caused it.
 */
#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/document.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

// In seconds, counted from the score's beginning, so a track's late start counts too.
constexpr double kLongestScore = 180;
constexpr int kMostSteps = 20'000;
constexpr int kDeepestPattern = 8;

// Makes a misspelt field an error, where it would otherwise leave the default in force without a
// sign.
void AllowOnly(const Document& map, std::initializer_list<std::string_view> keys) {
    for (const Document& member : map.Members()) {
        if (std::ranges::find(keys, member.key) == keys.end())
            member.Fail(fmt::format("unknown field '{}'", member.key));
    }
}

// Only a number that is present is checked, so the fallback may lie outside the range. The test is
// written as a negation so that NaN, for which each comparison is false, fails too.
float NumberIn(const Document& map, std::string_view key, float fallback, float least, float most) {
    const Document* found = map.Find(key);
    if (!found) return fallback;
    const float number = found->AsFloat();
    if (!(number >= least && number <= most)) found->Fail(fmt::format("{} must be from {} to {}", key, least, most));
    return number;
}

/// Semitones above A4 of a name such as "F#3"; "x" is a beat of a drum, and sounds at A4.
std::optional<int> ParsePitch(std::string_view name) {
    if (name == "x") return 0;
    // The place of a letter in this string is its distance from C in semitones: the gaps stand for
    // the black keys, so F is 5 and A is 9. "F#3" gives 5 + 1 - 9 + 12 * (3 - 4) = -15.
    const auto letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == name.npos || name.size() < 2) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = ParseInteger(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    return static_cast<int>(letter) + accidental - 9 + 12 * (static_cast<int>(*octave) - 4);
}

/// Spells out one track's line of steps and patterns.
class NoteReader {
public:
    NoteReader(const Document* patterns, double start, double stepSeconds)
        : patterns_(patterns), time_(start), stepSeconds_(stepSeconds) {}

    // Reads words from left to right and calls itself for the name of a pattern, which takes
    // precedence over a note of the same name. Transpositions add up on the way down: a pattern
    // called with ^12 inside one called with ^-5 sounds 7 higher.
    void Read(const Document& line, int transpose, int depth = 0) {
        if (depth > kDeepestPattern) line.Fail("a pattern contains itself");
        std::istringstream words(line.AsString());
        for (std::string word; words >> word;) {
            // The repeat is cut off before the shift, so "riff^12*2" is right, while "riff*2^12"
            // fails because "2^12" is no whole number. A repeat of 0 skips the word.
            const int times = TakeSuffix(line, word, '*').value_or(1);
            const int shift = transpose + TakeSuffix(line, word, '^').value_or(0);
            const Document* pattern = patterns_ ? patterns_->Find(word) : nullptr;
            for (int turn = 0; turn < times; ++turn) {
                // Counts every turn, bars and pattern calls included, across all depths. This
                // bounds nested repeats, which multiply and could otherwise grow huge within the
                // allowed depth.
                if (++words_ > kMostSteps) line.Fail("the track has too many steps");
                if (pattern)
                    Read(*pattern, shift, depth + 1);
                else if (word != "|")
                    Step(line, word, shift);
            }
        }
    }

    double End() const { return time_; }
    std::vector<Note> notes;

private:
    // Cuts the mark and its number off `word`, or leaves the word alone and returns none when the
    // mark is absent.
    static std::optional<int> TakeSuffix(const Document& line, std::string& word, char mark) {
        const auto at = word.rfind(mark);
        if (at == word.npos) return std::nullopt;
        const auto number = ParseInteger(word.substr(at + 1));
        if (!number || *number < -999 || *number > 999)
            line.Fail(fmt::format("'{}' needs a small whole number after '{}'", word, mark));
        word.resize(at);
        return static_cast<int>(*number);
    }

    // Every step moves the time on by one step's length. A "-" lengthens all notes of the last
    // chord: at 0.5 s a step, "C4+E4 -" gives two notes of 1 s. A "." moves sounding_ past the
    // last note, so a "-" after it only prolongs the silence.
    void Step(const Document& line, std::string_view word, int transpose) {
        if (word == "-") {
            for (std::size_t held = sounding_; held < notes.size(); ++held) notes[held].length += stepSeconds_;
        } else {
            sounding_ = notes.size();
            if (word != ".") Strike(line, word, transpose);
        }
        time_ += stepSeconds_;
    }

    void Strike(const Document& line, std::string_view chord, int transpose) {
        // One "?" at the end makes the whole chord soft; as a number, `soft` is then the one
        // character to cut off.
        const bool soft = chord.ends_with('?');
        for (std::string_view name : Split(chord.substr(0, chord.size() - soft), '+')) {
            const auto pitch = ParsePitch(name);
            if (!pitch) line.Fail(fmt::format("'{}' is neither a note nor a pattern", chord));
            // Twelve semitones double the frequency, so 12 above A4 is 880 Hz.
            notes.push_back({time_, stepSeconds_, 440 * std::exp2((*pitch + transpose) / 12.0), soft ? 0.5F : 1});
        }
    }

    const Document* patterns_;
    double time_;
    double stepSeconds_;
    /// The first of the notes that a "-" would hold.
    std::size_t sounding_ = 0;
    int words_ = 0;
};

Oscillator ReadOscillator(const Document& source) {
    // These calls only check the ranges; the values themselves are read by As below.
    for (const char* time : {"attack", "decay", "release", "sweepTime"}) NumberIn(source, time, 0, 0.0005F, 10);
    for (const char* share : {"sustain", "resonance"}) NumberIn(source, share, 0, 0, 1);
    return source.As<Oscillator>();
}

std::vector<Oscillator> ReadInstrument(const Document& source, const Document& instruments) {
    // A plain word names a shared instrument, anything else is defined on the spot. Either may be
    // one oscillator or a list of them.
    const Document* definition = source.IsScalar() ? instruments.Find(source.text) : &source;
    if (!definition) source.Fail(fmt::format("there is no instrument '{}'", source.text));
    if (definition->IsMap()) return {ReadOscillator(*definition)};
    std::vector<Oscillator> oscillators;
    for (const Document& item : definition->Items()) oscillators.push_back(ReadOscillator(item));
    return oscillators;
}

}  // namespace

Score Score::Read(const Document& source, const Document& instruments) {
    AllowOnly(source, {"tempo", "step", "loop", "peak", "room", "echo", "patterns", "tracks"});
    // Seconds per beat: 0.5 at a tempo of 120.
    const double beat = 60 / NumberIn(source, "tempo", 60, 20, 400);
    const float step = NumberIn(source, "step", 1, 0.001F, 64);

    Score score;
    score.peak = NumberIn(source, "peak", score.peak, 0, 1);
    score.room = NumberIn(source, "room", 0, 0, 1);
    if (const Document* loop = source.Find("loop")) score.loop = loop->AsBool();
    if (const Document* echo = source.Find("echo")) {
        NumberIn(*echo, "delay", 0, 0.001F, 4);
        NumberIn(*echo, "feedback", 0, 0, 0.8F);
        score.echo = echo->As<Echo>();
        // The delay is checked in beats and kept in seconds.
        score.echo.delay *= static_cast<float>(beat);
    }

    for (const Document& track : source.At("tracks").Items()) {
        AllowOnly(track, {"instrument", "notes", "step", "start", "transpose", "volume", "pan", "wet"});
        NoteReader reader(source.Find("patterns"), NumberIn(track, "start", 0, 0, 1000) * beat,
                          NumberIn(track, "step", step, 0.001F, 64) * beat);
        reader.Read(track.At("notes"), static_cast<int>(NumberIn(track, "transpose", 0, -60, 60)));
        if (reader.End() > kLongestScore) track.Fail(fmt::format("the track is longer than {} s", kLongestScore));
        // A miscounted bar would make the tracks of a loop drift apart.
        if (score.loop && !score.tracks.empty() && std::abs(reader.End() - score.seconds) > 0.001) {
            track.Fail(
                fmt::format("the track has {:g} beats, the first has {:g}", reader.End() / beat, score.seconds / beat));
        }
        // In a loop the tracks after the first agree with it to within a millisecond; otherwise
        // the longest track sets the length.
        score.seconds = std::max(score.seconds, reader.End());
        score.tracks.push_back({.instrument = ReadInstrument(track.At("instrument"), instruments),
                                .notes = std::move(reader.notes),
                                .volume = NumberIn(track, "volume", 1, 0, 10),
                                .pan = NumberIn(track, "pan", 0, -1, 1),
                                .wet = NumberIn(track, "wet", 1, 0, 1)});
    }
    // The length is still zero when no track took a step or started late.
    if (score.seconds == 0) source.Fail("the score has no notes");
    return score;
}

}  // namespace lantern
