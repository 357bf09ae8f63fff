#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lantern {

/// Plays sounds while it is running. When it is hidden or destroyed a loop stops and a single sound rings
/// out, so that a short-lived effect is not cut off with a click.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// From 0 to 1. A change reaches what is already playing.
    float volume = 1;
    bool ignoreListenerVolume = false;
    bool playOnEnable = false;
    FIELDS(AudioSource, Component, clip, loop, volume, ignoreListenerVolume, playOnEnable)
    METHODS(AudioSource, Play, Stop)

    /// Plays `clip` from its beginning, in place of what an earlier call began.
    void Play();
    /// Plays `sound` once, over whatever else is playing.
    void PlayOneShot(const AudioClip& sound);
    void Stop();

protected:
    void OnEnable() override;
};

}  // namespace lantern
