#include "engine/audio/speaker.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace lantern {
namespace {

/// On the sound driver that plays into nothing, at the pace of a real device.
class SpeakerTest : public testing::Test {
protected:
    static std::unique_ptr<Speaker> OpenSilently() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return Speaker::Open();
    }

    std::unique_ptr<Speaker> speaker = OpenSilently();
};

TEST_F(SpeakerTest, MusicIsStreamedOneAtATimeBesideTheEffects) {
    ASSERT_TRUE(speaker);
    const auto title = speaker->Play({"Music/Title"}, true, 1);
    // Looped, so that it still plays however long the rest takes.
    const auto click = speaker->Play({"Ui/Click"}, true, 1);
    ASSERT_TRUE(title && click);
    EXPECT_NE(*title, *click);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 1) << "the music holds no channel";

    // A second long sound while the first plays is kept whole on a channel of its own.
    const auto stage = speaker->Play({"Music/Stage"}, true, 0.5F);
    ASSERT_TRUE(stage);
    EXPECT_NE(*stage, *title);
    EXPECT_EQ(Mix_Playing(-1), 2);

    speaker->SetGain(*title, 0.25F);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    speaker->Stop(*title);
    EXPECT_FALSE(speaker->IsBusy(*title));
    EXPECT_TRUE(speaker->IsBusy(*stage));
    EXPECT_TRUE(speaker->IsBusy(*click));

    // Once the stream is free the next long sound takes it again, played once or looped as asked.
    const auto victory = speaker->Play({"Music/Victory"}, false, 1);
    EXPECT_EQ(victory, title);
    EXPECT_TRUE(speaker->IsBusy(*victory));
}

}  // namespace
}  // namespace lantern
