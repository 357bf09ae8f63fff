#include "engine/audio/buffered_stream.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/stream_reader.h"

namespace lantern {
namespace {

using testing::ElementsAreArray;

/// Holds whoever reads through it until the test lets it by, as a slow store would.
class Gate {
public:
    void Close() {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

    /// Called by the reader.
    void Pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        // Only a reader that is never let by gives up, so that a test that would hang fails instead.
        if (!changed_.wait_for(lock, kGiveUp, [&] { return open_; })) gaveUp_ = true;
        --waiting_;
    }
    /// Until the reader is held at the gate; false if it never comes.
    bool AwaitReader() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kGiveUp, [&] { return waiting_ > 0; });
    }
    bool GaveUp() {
        const std::lock_guard lock(mutex_);
        return gaveUp_;
    }

private:
    static constexpr auto kGiveUp = std::chrono::seconds(30);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int waiting_ = 0;
    bool gaveUp_ = false;
};

/// Stereo frames counting up from `first`, each right sample the negative of its left, so that a frame out of step
/// shows.
Samples Ramp(int first, int from, int frames) {
    Samples samples;
    for (int frame = from; frame < from + frames; ++frame) {
        samples.push_back(static_cast<std::int16_t>(first + frame));
        samples.push_back(static_cast<std::int16_t>(-first - frame));
    }
    return samples;
}

class RampSource : public SampleSource {
public:
    /// Looped when `frames` is 0. A ramp played once may end `cut` samples short of its last frame's end.
    RampSource(int first, int frames, Gate* gate = nullptr, std::atomic<bool>* gone = nullptr, int cut = 0)
        : first_(first), frames_(frames), cut_(cut), gate_(gate), gone_(gone) {}
    ~RampSource() override {
        if (gone_) *gone_ = true;
    }

    std::size_t Read(std::span<std::int16_t> out) override {
        if (gate_) gate_->Pass();
        int count = static_cast<int>(out.size() / 2);
        if (frames_ > 0) count = std::min(count, frames_ - next_);
        const Samples ramp = Ramp(first_, next_, count);
        std::ranges::copy(ramp, out.begin());
        next_ += count;
        return ramp.size() - (frames_ > 0 && next_ == frames_ ? cut_ : 0);
    }

private:
    int first_;
    int frames_;
    int cut_;
    int next_ = 0;
    Gate* gate_;
    std::atomic<bool>* gone_;
};

std::shared_ptr<BufferedStream> Filled(std::unique_ptr<SampleSource> source, std::size_t ringFrames) {
    auto stream = std::make_shared<BufferedStream>(std::move(source), 2, ringFrames);
    stream->Fill();
    return stream;
}

Samples Mixed(Mixer& mixer, std::size_t count) {
    Samples out(count, 12345);
    mixer.Mix(out);
    return out;
}

Samples Silence(std::size_t count) {
    return Samples(count, 0);
}

Samples Joined(Samples first, const Samples& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Step {
    bool fill;
    std::size_t count;
    Samples heard;
    bool busyAfter;
};

struct LateCase {
    const char* what;
    int frames;
    std::vector<Step> steps;
    int cut = 0;
};

TEST(BufferedStreamTest, AReaderThatIsLateLeavesSilenceAndTheStreamGoesOnWhereItStopped) {
    // The ring holds 8 frames, 16 samples.
    const std::vector<LateCase> cases = {
        {"looped",
         0,
         {{false, 24, Joined(Ramp(100, 0, 8), Silence(8)), true},
          {false, 4, Silence(4), true},
          {true, 6, Ramp(100, 8, 3), true},
          {false, 12, Joined(Ramp(100, 11, 5), Silence(2)), true}}},
        {"a buffer that ends inside a frame takes none of it",
         0,
         {{false, 5, Joined(Ramp(100, 0, 2), Silence(1)), true}, {false, 4, Ramp(100, 2, 2), true}}},
        {"played once, late before its end",
         10,
         {{false, 20, Joined(Ramp(100, 0, 8), Silence(4)), true},
          {true, 8, Joined(Ramp(100, 8, 2), Silence(4)), false}}},
        {"played once, ending inside a buffer",
         3,
         {{false, 4, Ramp(100, 0, 2), true}, {false, 4, Joined(Ramp(100, 2, 1), Silence(2)), false}}},
        {"played once, its last frame cut short", 3, {{false, 8, Joined(Ramp(100, 0, 2), Silence(4)), false}}, 1},
    };
    for (const LateCase& test : cases) {
        SCOPED_TRACE(test.what);
        Mixer mixer(1);
        const auto stream = Filled(std::make_unique<RampSource>(100, test.frames, nullptr, nullptr, test.cut), 8);
        mixer.PlayStream(stream);
        for (const Step& step : test.steps) {
            if (step.fill) stream->Fill();
            EXPECT_THAT(Mixed(mixer, step.count), ElementsAreArray(step.heard));
            EXPECT_EQ(mixer.IsBusy(mixer.StreamChannel()), step.busyAfter);
        }
    }
}

/// A reader of its own with a stream that reads through a gate, mixed as the device would mix it.
class StreamReaderTest : public testing::Test {
protected:
    static constexpr std::size_t kRingFrames = 16;

    ~StreamReaderTest() override {
        // A reader held at the gate would hold up the end of the test.
        gate.Open();
    }

    /// The device's buffer, and the word to the reader that it has room again, as the speaker's device mixes.
    Samples Mix(std::size_t count) {
        Samples out = Mixed(mixer, count);
        reader.Wake();
        return out;
    }

    /// Until the reader has the stream's ring full; false if it never has.
    static bool Full(const BufferedStream& stream) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (stream.Ready() < 2 * kRingFrames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return stream.Ready() == 2 * kRingFrames;
    }

    Gate gate;
    std::atomic<bool> gone = false;
    std::shared_ptr<BufferedStream> stream = Filled(std::make_unique<RampSource>(100, 0, &gate, &gone), kRingFrames);
    Mixer mixer{1};
    StreamReader reader;
};

TEST_F(StreamReaderTest, TheDeviceNeverWaitsForAReaderHeldUpByItsStore) {
    mixer.PlayStream(stream);
    reader.Follow(stream);
    gate.Close();
    EXPECT_THAT(Mix(20), ElementsAreArray(Ramp(100, 0, 10)));
    ASSERT_TRUE(gate.AwaitReader());

    // The rest of what was read, then silence, while the reader is still held.
    EXPECT_THAT(Mix(20), ElementsAreArray(Joined(Ramp(100, 10, 6), Silence(8))));
    EXPECT_THAT(Mix(4), ElementsAreArray(Silence(4)));
    EXPECT_TRUE(mixer.IsBusy(mixer.StreamChannel()));

    gate.Open();
    ASSERT_TRUE(Full(*stream));
    EXPECT_THAT(Mix(2 * kRingFrames), ElementsAreArray(Ramp(100, 16, kRingFrames)));
    EXPECT_FALSE(gate.GaveUp()) << "the device waited for the reader";
}

TEST_F(StreamReaderTest, AStreamChangedWhileTheReaderIsHeldUpIsPlayedAtOnceAndTheOldOneFreedByTheReader) {
    mixer.PlayStream(stream);
    reader.Follow(stream);
    gate.Close();
    EXPECT_THAT(Mix(8), ElementsAreArray(Ramp(100, 0, 4)));
    ASSERT_TRUE(gate.AwaitReader());

    // As the speaker changes the music: the next stream is read ahead of the device before it plays it.
    const auto next = Filled(std::make_unique<RampSource>(5000, 0), kRingFrames);
    EXPECT_EQ(mixer.PlayStream(next), stream);
    reader.Follow(next);
    stream.reset();
    EXPECT_THAT(Mix(2 * kRingFrames), ElementsAreArray(Ramp(5000, 0, kRingFrames)));
    EXPECT_FALSE(gone) << "the reader is still reading the old stream";

    gate.Open();
    ASSERT_TRUE(Full(*next));
    EXPECT_TRUE(gone);
    EXPECT_THAT(Mix(6), ElementsAreArray(Ramp(5000, kRingFrames, 3)));
    EXPECT_FALSE(gate.GaveUp()) << "changing the stream waited for the reader";
}

}  // namespace
}  // namespace lantern
