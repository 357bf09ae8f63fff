/*
 * Plays the sources of a small scene into a fake speaker and compares the clips and gains that it
 * then holds. All sources go through the one current AudioListener, which the fixture connects to
 * its own speaker. Heard updates that listener before it reads the channels, so volumes changed
 * since the last frame have reached them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/speaker.h"
#include "engine/core/error.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Pair;

class FakeSpeaker : public Speaker {
public:
    std::optional<int> Play(const AudioClip& clip, bool, float gain) override {
        // Channel numbers only rise and are not used twice, so the map lists the sounds in the
        // order in which they began.
        channels_[++last_] = {clip.name, gain};
        return last_;
    }
    void SetGain(int channel, float gain) override { channels_.at(channel).second = gain; }
    void Stop(int channel) override { channels_.erase(channel); }
    // A sound stays busy until it is stopped, since nothing here plays to its end.
    bool IsBusy(int channel) const override { return channels_.contains(channel); }

    std::vector<std::pair<std::string, float>> Heard() const {
        AudioListener::Current().Update();
        std::vector<std::pair<std::string, float>> heard;
        for (const auto& [channel, sound] : channels_) heard.push_back(sound);
        return heard;
    }

private:
    std::map<int, std::pair<std::string, float>> channels_;
    int last_ = 0;
};

class AudioSourceTest : public SceneTest {
protected:
    AudioSourceTest() {
        // Connected before the scene loads, because the music starts as soon as it is enabled.
        AudioListener::Current().Connect(&speaker);
        LoadScene(R"(
children:
  Music: {AudioSource: {clip: Music/Title, loop: true, volume: 0.5, ignoreListenerVolume: true, playOnEnable: true}}
  Effect: {AudioSource: {clip: Combat/Hit, volume: 0.5}}
)");
    }

    FakeSpeaker speaker;
};

TEST_F(AudioSourceTest, VolumesReachWhatIsPlayingAndMusicIgnoresTheListener) {
    At<AudioSource>("Effect").Play();
    AudioListener::Current().volume = 0.5F;
    At<AudioSource>("Music").volume = 1;
    // Music ignores the listener and keeps its 1, while the effect is heard at 0.5 * 0.5 = 0.25.
    EXPECT_THAT(speaker.Heard(), ElementsAre(Pair("Music/Title", 1), Pair("Combat/Hit", 0.25F)));
}

TEST_F(AudioSourceTest, PlayReplacesTheClipWhileOneShotsOverlapButDoNotPileUp) {
    auto& music = At<AudioSource>("Music");
    music.PlayOneShot({"Ui/Click"});
    // Asked for in the same moment as the one before, so it is dropped; the one 0.1 s later is
    // heard, which makes two clicks in all.
    music.PlayOneShot({"Ui/Click"});
    RunSeconds(0.1);
    music.PlayOneShot({"Ui/Click"});
    music.clip = {"Ui/Reward"};
    music.Play();
    EXPECT_THAT(speaker.Heard(),
                ElementsAre(testing::Key("Ui/Click"), testing::Key("Ui/Click"), testing::Key("Ui/Reward")));
}

TEST_F(AudioSourceTest, ALoopEndsWithItsSourceAndASingleSoundRingsOut) {
    At<AudioSource>("Effect").Play();
    DestroyImmediate(scene.Find("Effect"));
    scene.Find("Music")->SetActive(false);
    At<AudioSource>("Music").PlayOneShot({"Ui/Click"});
    // The hit outlives its destroyed source, the looping music stops with its inactive one, and a
    // one-shot asked of an inactive source does not begin.
    EXPECT_THAT(speaker.Heard(), ElementsAre(testing::Key("Combat/Hit")));
}

TEST_F(AudioSourceTest, AMissingClipIsAContentError) {
    EXPECT_THAT([] { LoadScene("children:\n  Other: {AudioSource: {clip: Nothing}}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("test.yaml:2")));
}

}  // namespace
}  // namespace lantern
