/*
 * Passes each request to the current `AudioListener` along with the source itself, and keeps no
 * playback state here.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"

namespace lantern {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    // Must come before `Begin`: `End` is given only the source, not which sound to end.
    Stop();
    AudioListener::Current().Begin(*this, clip, loop ? Playback::Looped : Playback::Once);
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    AudioListener::Current().Begin(*this, sound, Playback::OneShot);
}

void AudioSource::Stop() {
    AudioListener::Current().End(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace lantern
