/*
 * Checks, sample by sample, what the mixer writes into a device's buffer and what the WAV readers
 * feed it. Small WAVs are built in memory, written to a shared temporary folder where a file is
 * needed, and read back through the stream, the read-ahead ring or the whole-sound loader. The
 * results are compared with values worked out by hand or with what another reader gives for the
 * same bytes. Mixing is driven by direct calls, with no device or thread, so a stream's ring has
 * to be filled before it is mixed. A default `SoundFormat` serves as 44100 Hz stereo, and buffer
 * sizes count samples, not frames.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/buffered_stream.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/error.h"
#include "platform/files.h"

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
        // Lowest byte first, as WAV wants: 44100 in four bytes becomes 0x44, 0xAC, 0, 0.
        for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 bytes of "WAVE", 24 of the format
    // chunk and 8 of the data chunk's header make 36, and the samples come on top.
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

/// In a folder of the test program's own, which goes with it.
std::string WavFile(const std::string& name, const std::string& bytes) {
    // Made at the first call and shared by all tests, so a name used again replaces the file
    // written before it.
    static const TemporaryFolder folder;
    std::string path = folder.Path() + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // reader opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

/// The file's stream as the speaker hands it to the mixer: its ring filled as far as it goes.
std::shared_ptr<BufferedStream> Streamed(const std::string& file, bool loop) {
    // The ring has room for 64 stereo frames. Nothing here fills it again, which is enough for
    // tests that mix at most five frames from a stream.
    auto stream = std::make_shared<BufferedStream>(std::make_unique<WavStream>(file, SoundFormat{}, loop), 2, 64);
    stream->Fill();
    return stream;
}

Samples Mixed(Mixer& mixer, std::size_t count) {
    Samples out(count, 12345);  // whatever the device's buffer held before
    mixer.Mix(out);
    return out;
}

// The defaults let a case name just the samples when it wants full gain and a single pass.
struct Voice {
    Samples sound;
    float gain = 1;
    bool loop = false;
};

// A voice's place in `voices` is the channel it plays on. `heard` must hold exactly `count`
// samples, since the comparison covers the length too.
struct MixCase {
    const char* what;
    std::vector<Voice> voices;
    std::size_t count;
    Samples heard;
    std::vector<bool> busyAfter;
};

TEST(MixerTest, ScalesSumsAndClampsTheChannelsAndFreesThoseThatEnd) {
    // Worked numbers: 3 at half gain is 1.5 and is heard as 1, and -3 as -1. A gain of 2 leaves
    // 1000 as it is, so gain is capped at one. 30000 + 30000 is clamped to 32767, while 30000 -
    // 30000 is 0. A sound whose last sample just fills the buffer has freed its channel by the end
    // of that same mix.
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
        // A new mixer for each case, so that no gain or sound carries over. Its four channels are
        // more than any case uses.
        Mixer mixer(4);
        for (std::size_t index = 0; index < test.voices.size(); ++index) {
            const Voice& voice = test.voices[index];
            mixer.SetGain(static_cast<int>(index), voice.gain);
            mixer.Play(static_cast<int>(index), std::make_shared<const Samples>(voice.sound), voice.loop);
        }
        EXPECT_THAT(Mixed(mixer, test.count), ElementsAreArray(test.heard));
        // Bounded by the expectations rather than the voices, so a voice without an entry in
        // `busyAfter` would go unchecked.
        for (std::size_t index = 0; index < test.busyAfter.size(); ++index)
            EXPECT_EQ(mixer.IsBusy(static_cast<int>(index)), test.busyAfter[index]) << "channel " << index;
    }
}

TEST(MixerTest, ASoundGoesOnFromWhereTheLastBufferLeftItAndStopsWhenStopped) {
    Mixer mixer(2);
    mixer.Play(1, std::make_shared<const Samples>(Samples{1, 2, 3, 4, 5}), false);
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({1, 2}));
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({3, 4}));
    // The fifth sample is still unplayed here, so the silence below comes from stopping and not
    // from the sound's end.
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsBusy(1));
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({0, 0}));

    // Played again, it starts from its beginning; the gain stays with the channel.
    mixer.SetGain(1, 0.25F);
    // At a quarter gain 400, 800 and 1200 are heard as 100, 200 and 300, and the fourth sample
    // wraps to 100 again.
    mixer.Play(1, std::make_shared<const Samples>(Samples{400, 800, 1200}), true);
    EXPECT_THAT(Mixed(mixer, 4), ElementsAreArray({100, 200, 300, 100}));

    // The stream's channel plays only what it reads from its file.
    EXPECT_THROW(mixer.Play(mixer.StreamChannel(), std::make_shared<const Samples>(Samples{1}), false), Error);
    // The refused call must leave the stream's channel as free as it was.
    EXPECT_FALSE(mixer.IsBusy(mixer.StreamChannel()));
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
    // Channel 0 loops a single sample of 1 beneath the stream, so every stream sample is heard one
    // higher: 1000 as 1001, -1000 as -999. The file's three frames are six samples, so of the ten
    // mixed the last four are either that 1 alone or the file's beginning again.
    const std::vector<StreamCase> cases = {
        {"once", false, {1001, -999, 2001, -1999, 3001, -2999, 1, 1, 1, 1}, false},
        {"looped", true, {1001, -999, 2001, -1999, 3001, -2999, 1001, -999, 2001, -1999}, true},
    };
    for (const StreamCase& test : cases) {
        SCOPED_TRACE(test.what);
        // One ordinary channel, which stays taken throughout: the stream must find its place
        // beside it.
        Mixer mixer(1);
        mixer.SetGain(0, 1);
        mixer.Play(0, std::make_shared<const Samples>(Samples{1}), true);
        EXPECT_FALSE(mixer.IsBusy(mixer.StreamChannel()));
        // False because no stream came before this one to be given back.
        EXPECT_FALSE(mixer.PlayStream(Streamed(file, test.loop)));
        EXPECT_TRUE(mixer.IsBusy(mixer.StreamChannel()));
        EXPECT_THAT(Mixed(mixer, 10), ElementsAreArray(test.heard));
        EXPECT_EQ(mixer.IsBusy(mixer.StreamChannel()), test.busyAfter);
        EXPECT_TRUE(mixer.IsBusy(0));
    }
}

TEST(MixerTest, TheStreamIsScaledByItsGainAndGivesBackTheOneBeforeIt) {
    const std::string file = WavFile("loud.wav", Wav(2, 44100, {20000, -20000, 4, -4}));
    Mixer mixer(1);
    // Set before any stream plays, and it must outlast both the stop and the change of stream
    // below.
    mixer.SetGain(mixer.StreamChannel(), 0.5F);
    EXPECT_FALSE(mixer.PlayStream(Streamed(file, true)));
    EXPECT_THAT(Mixed(mixer, 4), ElementsAreArray({10000, -10000, 2, -2}));
    mixer.Stop(mixer.StreamChannel());
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({0, 0}));
    // The stopped stream is still held by the mixer and comes back here, so stopping alone does
    // not hand it over.
    EXPECT_TRUE(mixer.PlayStream(Streamed(file, false)));
    // The new stream starts at its file's first frame, still at half gain.
    EXPECT_THAT(Mixed(mixer, 2), ElementsAreArray({10000, -10000}));
}

TEST(MixerTest, ALongStreamIsReadWholeAcrossManyReadsAndWrapsWithoutAGap) {
    // Longer than a read from the file, and of a length that is no multiple of one.
    Samples ramp(2 * 3001);
    for (std::size_t index = 0; index < ramp.size(); ++index) ramp[index] = static_cast<std::int16_t>(index % 30000);
    const std::string file = WavFile("ramp.wav", Wav(2, 44100, ramp));
    WavStream stream(file, SoundFormat{}, true);
    // Two whole passes and three frames of a third: 2 * 6002 + 6 = 12010 samples. In steps of 998
    // the seventh read covers 5988 to 6986 and so crosses the first wrap at 6002. The last read
    // asks for just 34.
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
    // Two stereo frames become two mono samples. Only the length is checked, not how the sides are
    // blended.
    EXPECT_THAT(LoadWav(Wav(2, 44100, {1, 2, 3, 4}), SoundFormat{44100, 1}), SizeIs(2));
}

// `channels` and `rate` describe the file, `device` what it is converted to.
struct RateCase {
    int channels;
    int rate;
    SoundFormat device;
};

TEST(MixerTest, ASoundOfAnotherRateKeepsItsWholeLengthKeptWholeOrStreamed) {
    constexpr std::int16_t kLevel = 8000;
    // Some lengths lost their last 512 frames in SDL's streaming converter, which the others hide.
    for (const int frames : {1000, 2048, 2049, 4035, 5000}) {
        for (const RateCase& test : {RateCase{1, 22050, {}}, RateCase{2, 44100, {48000, 2}}, RateCase{2, 48000, {}}}) {
            SCOPED_TRACE(testing::Message() << frames << " frames of " << test.channels << " channels at " << test.rate
                                            << " Hz for " << test.device.rate << " Hz");
            // A constant level makes any gap or dropped stretch stand out, since resampling should
            // leave it nearly unchanged.
            const std::string wav = Wav(test.channels, test.rate, Samples(frames * test.channels, kLevel));
            // Frames are rounded down before they are multiplied by the channels, so the length is
            // whole frames: 2049 frames from 44100 to 48000 Hz give 2230.2, hence 2230 frames or
            // 4460 samples.
            const std::size_t length =
                static_cast<std::size_t>(std::int64_t{frames} * test.device.rate / test.rate) * test.device.channels;
            const Samples whole = LoadWav(wav, test.device);
            WavStream stream(WavFile("rate.wav", wav), test.device, false);
            // The spare room lets a stream that gives too much show it. With exactly `length`
            // samples, a surplus would be cut off unseen.
            Samples streamed(length + 4096);
            streamed.resize(stream.Read(streamed));
            for (const auto& [kept, heard] :
                 {std::pair<const char*, const Samples*>{"whole", &whole}, {"streamed", &streamed}}) {
                SCOPED_TRACE(kept);
                EXPECT_EQ(heard->size(), length);
                // As loud as it was up to near its end, which the resampling rounds off over a few frames.
                ASSERT_GE(heard->size(), 400U);
                // Leaves out 200 samples, or 100 stereo frames, at either end. The length asserted
                // above keeps this range from running backwards.
                EXPECT_THAT(Samples(heard->begin() + 200, heard->end() - 200),
                            Each(testing::AllOf(testing::Ge(kLevel - 200), testing::Le(kLevel + 200))));
            }
        }
    }
}

struct ReadAheadCase {
    const char* what;
    int channels;
    int rate;
    int frames;
    bool loop;
    SoundFormat device;
    // Frames here but samples in `buffer`: a ring of 300 stereo frames holds 600 samples, fewer
    // than a buffer of 2048.
    std::size_t ringFrames;
    /// Samples that the device asks for at a time.
    std::size_t buffer;
};

TEST(MixerTest, TheStreamReadAheadGivesTheDeviceWhatTheFileReadsToItsEnd) {
    const std::vector<ReadAheadCase> cases = {
        {"resampled once, through a ring smaller than a buffer", 1, 22050, 2049, false, {}, 300, 2048},
        {"resampled once, through a ring larger than the sound", 2, 48000, 4035, false, {}, 8192, 998},
        {"resampled, looped past its end three times", 2, 44100, 3001, true, {48000, 2}, 1024, 2048},
        {"as the device plays it, looped, in buffers that split the ring's end", 2, 44100, 3001, true, {}, 512, 998},
    };
    for (const ReadAheadCase& test : cases) {
        SCOPED_TRACE(test.what);
        Samples ramp(static_cast<std::size_t>(test.frames * test.channels));
        // Steps of 7 modulo 20000 do not repeat within 20000 samples, and the longest ramp has
        // 8070, so a sample lost, doubled or out of place changes the result.
        for (std::size_t index = 0; index < ramp.size(); ++index)
            ramp[index] = static_cast<std::int16_t>(index * 7 % 20000);
        const std::string file = WavFile("ahead.wav", Wav(test.channels, test.rate, ramp));
        const std::size_t length =
            static_cast<std::size_t>(std::int64_t{test.frames} * test.device.rate / test.rate) * test.device.channels;

        // What the stream gives when it is read in one go, as the device's thread once read it.
        Samples read((test.loop ? 3 : 1) * length + 4096);
        // The read finishes before the resize, which then drops the part that was not filled.
        read.resize(WavStream(file, test.device, test.loop).Read(read));
        // A looped stream has no end and fills the whole vector, so it is cut to three passes.
        if (test.loop) read.resize(3 * length);

        BufferedStream stream(std::make_unique<WavStream>(file, test.device, test.loop), test.device.channels,
                              test.ringFrames);
        Samples heard;
        Samples buffer(test.buffer);
        while (heard.size() < read.size() && !stream.Finished()) {
            // Fill and Take alternate on one thread here. Without a refill on every turn the ring
            // would run dry.
            stream.Fill();
            // Take may give fewer samples than the buffer holds, so just the count it returns is
            // kept. The rest of the buffer is left over from earlier turns.
            heard.insert(heard.end(), buffer.begin(), buffer.begin() + stream.Take(buffer));
        }
        // The last Take may run past the third pass. The minimum keeps a stream that ended early
        // from being padded with zeros to the expected length.
        heard.resize(std::min(heard.size(), read.size()));
        EXPECT_EQ(heard.size(), test.loop ? 3 * length : length);
        EXPECT_EQ(heard, read);
        // A sound played once must report its end, and a looped one must not.
        EXPECT_NE(stream.Finished(), test.loop);
    }
}

/// A RIFF file of these chunks, each given as its id and bytes and padded to an even length.
std::string Riff(const std::vector<std::pair<std::string, std::string>>& chunks, std::size_t cutShort = 0) {
    std::string body = "WAVE";
    for (const auto& [id, bytes] : chunks) {
        body += id;
        for (int byte = 0; byte < 4; ++byte) body += static_cast<char>(bytes.size() >> (8 * byte) & 0xFF);
        body += bytes;
        // The padding byte is not counted in the size written above: "abc" is stored as four bytes
        // under a size of 3. A reader that trusts the size alone looks for the next chunk one byte
        // too early.
        if (bytes.size() % 2 != 0) body += '\0';
    }
    std::string riff = "RIFF";
    for (int byte = 0; byte < 4; ++byte) riff += static_cast<char>(body.size() >> (8 * byte) & 0xFF);
    riff += body;
    // Cut after the sizes are written, so the headers still promise the bytes that are gone.
    riff.resize(riff.size() - cutShort);
    return riff;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

/// The `fmt ` chunk of plain samples, or of the extensible form that names them in its sub-format.
std::string Format(int channels, int bits, bool extensible = false) {
    // Bytes in one frame: 4 for 16-bit stereo, 2 for 8-bit stereo.
    const int frame = channels * bits / 8;
    std::string chunk = Bytes({extensible ? 0xFE : 1, extensible ? 0xFF : 0, channels, 0, 0x44, 0xAC, 0, 0});
    // The bytes per second, lowest byte first, then the frame size and the bits. For a frame of 4
    // the rate is 176400, or 0x10, 0xB1, 0x02. Its top byte can be a fixed 0 because the rates
    // used here fit in three.
    chunk += Bytes(
        {(44100 * frame) & 0xFF, (44100 * frame) >> 8 & 0xFF, (44100 * frame) >> 16 & 0xFF, 0, frame, 0, bits, 0});
    if (extensible)
        chunk += Bytes({22, 0, bits, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    return chunk;
}

struct LayoutCase {
    const char* what;
    std::string wav;
    /// Empty where SDL's own reader, which keeps a sound whole, tells what the layout holds.
    Samples heard;
};

TEST(MixerTest, TheStreamReadsWhatEveryLayoutOfWavHoldsAsTheLoaderDoes) {
    const std::string stereo = Bytes({0x10, 0, 0x20, 0, 0x30, 0, 0x40, 0});  // 16, 32, 48, 64
    // In the file cut short, 7 of the 8 data bytes remain: one whole frame of 4 bytes, heard as 16
    // and 32, and 3 bytes of a second frame, which is dropped.
    const std::vector<LayoutCase> cases = {
        {"plain", Riff({{"fmt ", Format(2, 16)}, {"data", stereo}}), {}},
        {"chunks of odd length, padded, before and after the format",
         Riff({{"junk", "abc"}, {"fmt ", Format(2, 16)}, {"LIST", "INFOx"}, {"data", stereo}}),
         {16, 32, 48, 64}},
        {"the extensible form", Riff({{"fmt ", Format(2, 16, true)}, {"data", stereo}}), {}},
        {"8 bits, about silence at 128", Riff({{"fmt ", Format(2, 8)}, {"data", Bytes({0x80, 0x81, 0x7F, 0x80})}}), {}},
        {"a file cut short in its last frame", Riff({{"fmt ", Format(2, 16)}, {"data", stereo}}, 1), {16, 32}},
    };
    for (const LayoutCase& test : cases) {
        SCOPED_TRACE(test.what);
        WavStream stream(WavFile("layout.wav", test.wav), SoundFormat{}, false);
        // More than the four samples a layout holds at most, so surplus samples would show in the
        // comparison.
        Samples streamed(16);
        streamed.resize(stream.Read(streamed));
        EXPECT_EQ(streamed, test.heard.empty() ? LoadWav(test.wav, SoundFormat{}) : test.heard);
    }
}

TEST(MixerTest, AWavThatIsNoneIsRefused) {
    EXPECT_THROW(LoadWav("RIFF", SoundFormat{}), Error);
    // It has the right opening marks but no format chunk, and its data chunk ends before a size.
    // The constructor itself must throw, as nothing is read from the stream.
    EXPECT_THROW(WavStream(WavFile("none.wav", "RIFF....WAVEdata"), SoundFormat{}, true), Error);
}

}  // namespace
}  // namespace lantern
