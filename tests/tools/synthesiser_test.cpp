/*
 * Checks the way from a written score to samples. Read builds a score from YAML with one
 * instrument, Tone, that keeps its defaults; the tests look at the notes it spells out, or
 * synthesise it and measure pitch, peak and length on the left channel. Pitch is measured by
 * counting, so it needs a stretch where a single tone sounds.
 */
#include "sound/synthesiser.h"

#include <gmock/gmock.h>

#include "engine/core/document.h"

namespace lantern {
namespace {

Score Read(const std::string& yaml) {
    return Score::Read(Document::ParseYaml(yaml, "score.yaml"), Document::ParseYaml("Tone: {}", "instruments.yaml"));
}

/// Counts the rises through zero over a fifth of a second.
int HertzAt(const std::vector<float>& samples, double seconds) {
    const auto start = static_cast<std::size_t>(seconds * kSampleRate);
    int rises = 0;
    for (auto index = start; index < start + kSampleRate / 5; ++index)
        rises += samples.at(index) <= 0 && samples.at(index + 1) > 0;
    // Scales up to a full second, so results move in steps of 5: 88 rises make 440.
    return rises * 5;
}

TEST(SynthesiserTest, SpellsOutPatternsChordsHoldsAndRests) {
    // At tempo 120 a step lasts 0.5 s. ^12 lifts the pattern from 220 and 440 Hz to 440 and 880, ?
    // halves the level, and *2 fills the first 2 s. The chord enters at 2.5 and is held to 3.5;
    // the last rest is held too, which makes 4.5.
    const Score score = Read(R"(
tempo: 120
patterns: {rise: "A3 A4?"}
tracks: [{instrument: Tone, notes: rise^12*2 | . C4+Bb4 - . -}]
)");
    std::vector<std::string> notes;
    for (const Note& note : score.tracks.at(0).notes)
        notes.push_back(fmt::format("{}+{} {:.0f} {}", note.start, note.length, note.hertz, note.level));
    EXPECT_THAT(notes, testing::ElementsAre("0+0.5 440 1", "0.5+0.5 880 0.5", "1+0.5 440 1", "1.5+0.5 880 0.5",
                                            "2.5+1 262 1", "2.5+1 466 1"));
    EXPECT_EQ(score.seconds, 4.5);
}

TEST(SynthesiserTest, EveryWaveSoundsAtItsPitchAndPeakAndFadesOut) {
    for (const char* wave : {"Sine", "Triangle", "Square", "Saw"}) {
        // Without a tempo a step lasts 1 s, so the second track sounds from 2 s. Its sweep of -12
        // semitones has brought 440 Hz down to 220 by 2.5 s.
        const auto left = Synthesise(Read(fmt::format(R"(
peak: 0.5
tracks:
  - {{instrument: {{wave: {0}}}, notes: A4}}
  - {{instrument: {{wave: {0}, sweep: -12}}, notes: . . A4}})",
                                                      wave)))[0];
        EXPECT_NEAR(HertzAt(left, 0.5), 440, 5) << wave;
        EXPECT_EQ(HertzAt(left, 1.5), 0) << wave;
        EXPECT_NEAR(HertzAt(left, 2.5), 220, 5) << wave;
        EXPECT_NEAR(std::ranges::max(left), 0.5, 0.02) << wave;
        EXPECT_NEAR(left.back(), 0, 0.002) << wave;
    }
}

TEST(SynthesiserTest, ALoopHasItsExactLengthAndItsEchoWrapsAround) {
    // The note sounds from 1 s to 2 s. Its echo, due at 2 s, must land at 0 s, where the score
    // itself rests.
    const auto left = Synthesise(
        Read("{loop: true, echo: {delay: 1, mix: 0.5, feedback: 0}, tracks: [{instrument: Tone, notes: . A4}]}"))[0];
    EXPECT_EQ(left.size(), 2U * kSampleRate);
    EXPECT_NEAR(HertzAt(left, 0.5), 440, 5);
}

TEST(SynthesiserTest, AMistakeNamesTheLine) {
    for (const std::string track :
         {"{instrument: Harp, notes: A4}", "{instrument: Tone, notes: H4}", "{instrument: Tone, notes: self}",
          "{instrument: Tone, notes: A4*many}", "{instrument: Tone, notes: A4 A4}",
          "{instrument: {attack: 0}, notes: A4}", "{instrument: Tone, notes: A4, loud: 1}"}) {
        EXPECT_THAT(
            [&] {
                Read("loop: true\ntracks: [{instrument: Tone, notes: A4},\n  " + track + "]\npatterns: {self: self}");
            },
            testing::ThrowsMessage<Error>(testing::ContainsRegex("^score.yaml:[34]: ")))
            << track;
    }
}

}  // namespace
}  // namespace lantern
