#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace lantern {

class AudioSource;
class Speaker;

enum class Playback { Once, Looped, OneShot };

/// Hears every source of the scene and passes the sounds on to the speaker. Without one the game is silent.
class AudioListener {
public:
    /// From 0 to 1. Scales every source that does not ignore it.
    float volume = 1;
    /// A source began a sound, whether or not anything can be heard.
    Event<const AudioClip&> eventPlay;

    static AudioListener& Current();

    /// The speaker must outlive the scene.
    void Connect(Speaker* speaker) { speaker_ = speaker; }
    /// Once a frame: applies changed volumes and stops the loops of sources that no longer run.
    void Update();

private:
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> source;
        AudioClip clip;
        Playback playback;
        int channel;
        double began;
    };

    void Begin(AudioSource& source, const AudioClip& clip, Playback playback);
    void End(const AudioSource& source);
    float GainOf(const AudioSource& source) const;

    Speaker* speaker_ = nullptr;
    std::vector<Voice> voices_;
};

}  // namespace lantern
