#include "engine/audio/speaker.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace lantern {
namespace {

using testing::Each;
using testing::Lt;
using testing::SizeIs;

constexpr int kChannels = 24;
constexpr int kStream = kChannels;

/// On the sound driver that plays into nothing, at the pace of a real device.
class SpeakerTest : public testing::Test {
protected:
    static std::unique_ptr<Speaker> OpenSilently() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return Speaker::Open();
    }

    int BusyChannels() const {
        int busy = 0;
        for (int channel = 0; channel < kChannels; ++channel) busy += speaker->IsBusy(channel) ? 1 : 0;
        return busy;
    }

    std::unique_ptr<Speaker> speaker = OpenSilently();
};

TEST_F(SpeakerTest, MusicIsStreamedOneAtATimeBesideTheEffects) {
    ASSERT_TRUE(speaker);
    const auto title = speaker->Play({"Music/Title"}, true, 1);
    // Looped, so that it still plays however long the rest takes.
    const auto click = speaker->Play({"Ui/Click"}, true, 1);
    ASSERT_TRUE(title && click);
    EXPECT_EQ(*title, kStream);
    EXPECT_NE(*title, *click);
    EXPECT_EQ(BusyChannels(), 1) << "the music holds no channel";

    // A second long sound while the first plays is kept whole on a channel of its own.
    const auto stage = speaker->Play({"Music/Stage"}, true, 0.5F);
    ASSERT_TRUE(stage);
    EXPECT_LT(*stage, kChannels);
    EXPECT_EQ(BusyChannels(), 2);

    speaker->SetGain(*title, 0.25F);
    speaker->Stop(*title);
    EXPECT_FALSE(speaker->IsBusy(*title));
    EXPECT_TRUE(speaker->IsBusy(*stage));
    EXPECT_TRUE(speaker->IsBusy(*click));

    // Once the stream is free the next long sound takes it again, played once or looped as asked.
    const auto victory = speaker->Play({"Music/Victory"}, false, 1);
    EXPECT_EQ(victory, title);
    EXPECT_TRUE(speaker->IsBusy(*victory));
}

TEST_F(SpeakerTest, TheLastChannelsAreKeptForLoopsAndASoundPlayedOnceGivesItsChannelBack) {
    ASSERT_TRUE(speaker);
    std::vector<int> once;
    while (const auto channel = speaker->Play({"Ui/Click"}, false, 1)) once.push_back(*channel);
    // A click may end and give its channel back while the others are handed out, on a loaded machine.
    EXPECT_THAT(std::set<int>(once.begin(), once.end()), SizeIs(kChannels - 4u));
    EXPECT_THAT(once, Each(Lt(kChannels - 4)));
    EXPECT_TRUE(speaker->Play({"Ui/Click"}, true, 1)) << "a loop still finds a channel";

    // The device plays on its own thread; a click lasts a fraction of a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (speaker->IsBusy(once.front()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(speaker->IsBusy(once.front()));
    EXPECT_TRUE(speaker->Play({"Ui/Click"}, false, 1));
}

}  // namespace
}  // namespace lantern
