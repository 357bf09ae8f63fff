#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/wav_stream.h"
#include "engine/core/error.h"

namespace lantern {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

/// A WAV of 16-bit samples, their channels interleaved.
std::string Wav(int channels, int rate, const Samples& samples) {
    std::string wav;
    const auto append = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    wav += "RIFF";
    append(36 + dataSize, 4);
    wav += "WAVEfmt ";
    append(16, 4);
    append(1, 2);
    append(channels, 2);
    append(rate, 4);
    append(rate * channels * 2, 4);
    append(channels * 2, 2);
    append(16, 2);
    wav += "data";
    append(dataSize, 4);
    for (const std::int16_t sample : samples) append(static_cast<std::uint16_t>(sample), 2);
    return wav;
}

std::string WavFile(const std::string& name, const std::string& bytes) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

Samples Mixed(Mixer& mixer, std::size_t count) {
    Samples out(count, 12345);  // whatever the device's buffer held before
    mixer.Mix(out);
    return out;
}

struct Voice {
    Samples sound;
    float gain = 1;
    bool loop = false;
};

struct MixCase {
    const char* what;
    std::vector<Voice> voices;
    std::size_t count;
    Samples heard;
    std::vector<bool> busyAfter;
};

TEST(MixerTest, ScalesSumsAndClampsTheChannelsAndFreesThoseThatEnd) {
    const std::vector<MixCase> cases = {
        {"silence", {}, 3, {0, 0, 0}, {}},
        {"a gain of a half, rounded toward nothing", {{{1000, -1000, 3, -3}, 0.5F}}, 4, {500, -500, 1, -1}, {false}},
        {"no gain", {{{1000, -1000}, 0}}, 2, {0, 0}, {false}},
        {"a gain above one", {{{1000}, 2}}, 1, {1000}, {false}},
        {"two channels add up", {{{100, 200}}, {{10, 20}}}, 2, {110, 220}, {false, false}},
        {"the sum is clamped, not each channel",
         {{{30000, -30000, 30000}}, {{30000, -30000, -30000}}},
         3,
         {32767, -32768, 0},
         {false, false}},
        {"a loop wraps around", {{{1, 2, 3}, 1, true}}, 7, {1, 2, 3, 1, 2, 3, 1}, {true}},
        {"a loop shorter than a sample's worth of gain", {{{7}, 1, true}}, 3, {7, 7, 7}, {true}},
        {"a sound played once ends in silence", {{{1, 2, 3}}}, 5, {1, 2, 3, 0, 0}, {false}},
        {"a longer sound goes on", {{{1, 2, 3, 4}}}, 2, {1, 2}, {true}},
        {"an empty sound never plays", {{{}, 1, true}}, 2, {0, 0}, {false}},
    };
    for (const MixCase& test : cases) {
        SCOPED_TRACE(test.what);
        Mixer mixer(4);
        for (std::size_t index = 0; index < test.voices.size(); ++index) {
            const Voice& voice = test.voices[index];
            mixer.SetGain(static_cast<int>(index), voice.gain);
            mixer.Play(static_cast<int>(index), std::make_shared<const Samples>(voice.sound), voice.loop);
        }
        EXPECT_THAT(Mixed(mixer, test.count), ElementsAreArray(test.heard));
        for (std::size_t index = 0; index < test.busyAfter.size(); ++index)
            EXPECT_EQ(mixer.IsBusy(static_cast<int>(index)), test.busyAfter[index]) << "channel " << index;
    }
}

TEST(MixerTest, ASoundGoesOnFromWhereTheLastBufferLeftItAndStopsWhenStopped) {
    Mixer mixer(2);
    mixer.Play(1, std::make_shared<const Samples>(Samples{1, 2, 3, 4, 5}), false);
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({1, 2}));
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({3, 4}));
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsBusy(1));
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({0, 0}));

    // Played again, it starts from its beginning; the gain stays with the channel.
    mixer.SetGain(1, 0.25F);
    mixer.Play(1, std::make_shared<const Samples>(Samples{400, 800, 1200}), true);
    EXPECT_THAT(Mixed(mixer, 4), ElementsAreArray({100, 200, 300, 100}));
}

struct StreamCase {
    const char* what;
    bool loop;
    Samples heard;
    bool busyAfter;
};

TEST(MixerTest, TheStreamPlaysItsFileOnceOrWrapsAroundBesideTheChannels) {
    // Stereo at the device's rate, so that nothing is converted.
    const std::string file = WavFile("stream.wav", Wav(2, 44100, {1000, -1000, 2000, -2000, 3000, -3000}));
    const std::vector<StreamCase> cases = {
        {"once", false, {1001, -999, 2001, -1999, 3001, -2999, 1, 1, 1, 1}, false},
        {"looped", true, {1001, -999, 2001, -1999, 3001, -2999, 1001, -999, 2001, -1999}, true},
    };
    for (const StreamCase& test : cases) {
        SCOPED_TRACE(test.what);
        Mixer mixer(1);
        mixer.SetGain(0, 1);
        mixer.Play(0, std::make_shared<const Samples>(Samples{1}), true);
        EXPECT_FALSE(mixer.IsBusy(mixer.StreamChannel()));
        EXPECT_FALSE(mixer.PlayStream(std::make_unique<WavStream>(file, SoundFormat{}, test.loop)));
        EXPECT_TRUE(mixer.IsBusy(mixer.StreamChannel()));
        EXPECT_THAT(Mixed(mixer, 10), ElementsAreArray(test.heard));
        EXPECT_EQ(mixer.IsBusy(mixer.StreamChannel()), test.busyAfter);
        EXPECT_TRUE(mixer.IsBusy(0));
    }
}

TEST(MixerTest, TheStreamIsScaledByItsGainAndGivesBackTheOneBeforeIt) {
    const std::string file = WavFile("loud.wav", Wav(2, 44100, {20000, -20000, 4, -4}));
    Mixer mixer(1);
    mixer.SetGain(mixer.StreamChannel(), 0.5F);
    EXPECT_FALSE(mixer.PlayStream(std::make_unique<WavStream>(file, SoundFormat{}, true)));
    EXPECT_THAT(Mixed(mixer, 4), ElementsAreArray({10000, -10000, 2, -2}));
    mixer.Stop(mixer.StreamChannel());
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({0, 0}));
    EXPECT_TRUE(mixer.PlayStream(std::make_unique<WavStream>(file, SoundFormat{}, false)));
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({10000, -10000}));
}

TEST(MixerTest, ALongStreamIsReadWholeAcrossManyReadsAndWrapsWithoutAGap) {
    // Longer than a read from the file, and of a length that is no multiple of one.
    Samples ramp(2 * 3001);
    for (std::size_t index = 0; index < ramp.size(); ++index) ramp[index] = static_cast<std::int16_t>(index % 30000);
    const std::string file = WavFile("ramp.wav", Wav(2, 44100, ramp));
    WavStream stream(file, SoundFormat{}, true);
    Samples heard(ramp.size() * 2 + 6);
    // In buffers of an odd size, as a device may ask.
    for (std::size_t from = 0; from < heard.size(); from += 998)
        ASSERT_EQ(stream.Read(std::span(heard).subspan(from, std::min<std::size_t>(998, heard.size() - from))),
                  std::min<std::size_t>(998, heard.size() - from));
    Samples expected = ramp;
    expected.insert(expected.end(), ramp.begin(), ramp.end());
    expected.insert(expected.end(), ramp.begin(), ramp.begin() + 6);
    EXPECT_EQ(heard, expected);
}

TEST(MixerTest, SoundsOfAnotherShapeAreConvertedToTheDevicesOnce) {
    // A mono sound is heard alike on both sides; the converter works in floating point, which may cost a step.
    const auto near = [](int sample) { return testing::AllOf(testing::Ge(sample - 1), testing::Le(sample + 1)); };
    EXPECT_THAT(LoadWav(Wav(1, 44100, {100, -200, 300}), SoundFormat{}),
                ElementsAre(near(100), near(100), near(-200), near(-200), near(300), near(300)));
    EXPECT_THAT(LoadWav(Wav(2, 44100, {1, 2, 3, 4}), SoundFormat{44100, 1}), SizeIs(2));

    // Half the rate gives about twice the samples, as loud as it was.
    const Samples steady(2 * 2205, 8000);
    const Samples doubled = LoadWav(Wav(2, 22050, steady), SoundFormat{});
    EXPECT_NEAR(static_cast<double>(doubled.size()), 2.0 * steady.size(), 64);
    EXPECT_THAT(Samples(doubled.begin() + 200, doubled.end() - 200),
                Each(testing::AllOf(testing::Ge(7900), testing::Le(8100))));

    // The stream converts as it reads, to the same length.
    WavStream stream(WavFile("half.wav", Wav(1, 22050, Samples(2205, 8000))), SoundFormat{}, false);
    Samples streamed(2 * doubled.size());
    streamed.resize(stream.Read(streamed));
    EXPECT_NEAR(static_cast<double>(streamed.size()), static_cast<double>(doubled.size()), 64);
    EXPECT_THAT(Samples(streamed.begin() + 200, streamed.end() - 200),
                Each(testing::AllOf(testing::Ge(7900), testing::Le(8100))));

    EXPECT_THROW(LoadWav("RIFF", SoundFormat{}), Error);
    EXPECT_THROW(WavStream(WavFile("none.wav", "RIFF....WAVEdata"), SoundFormat{}, true), Error);
}

}  // namespace
}  // namespace lantern
