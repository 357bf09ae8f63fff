/*
 * Tracks the sounds playing on the speaker as voices, each with its source and channel. `Begin`
 * adds a voice, and `Update` and `End` drop those that are over. Voices arise only with a speaker
 * connected, so those two use it without a check.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

/// Copies of one sound that begin closer together than this only add up to a louder, harsher one.
constexpr double kShortestRepeat = 0.05;

}  // namespace

AudioListener& AudioListener::Current() {
    return Scene::Current().Local<AudioListener>();
}

void AudioListener::Update() {
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.source) speaker_->SetGain(voice.channel, GainOf(*voice.source));
        // A loop stops with its source, while other sounds play out at their last gain once the
        // source is gone.
        if (voice.playback == Playback::Looped && !(voice.source && voice.source->IsRunning()))
            speaker_->Stop(voice.channel);
        return !speaker_->IsBusy(voice.channel);
    });
}

void AudioListener::Begin(AudioSource& source, const AudioClip& clip, Playback playback) {
    if (!clip || !source.Enabled() || !source.Owner().ActiveInHierarchy()) return;
    eventPlay.Raise(clip);
    if (!speaker_) return;

    const bool looped = playback == Playback::Looped;
    const double now = Time::UnscaledNow();
    const auto justBegan = [&](const Voice& voice) {
        return voice.clip == clip && now - voice.began < kShortestRepeat;
    };
    // Applies across sources: a copy 0.03 seconds after the last is dropped, one after 0.06 plays.
    if (!looped && std::ranges::any_of(voices_, justBegan)) return;

    const auto channel = speaker_->Play(clip, looped, GainOf(source));
    if (!channel) return;
    // The speaker may hand out a channel again; a stale voice on it would change the new sound's
    // gain.
    std::erase_if(voices_, [&](const Voice& ended) { return ended.channel == *channel; });
    voices_.push_back({&source, clip, playback, *channel, now});
}

void AudioListener::End(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) {
        // One-shots play on after their source is ended.
        const bool ends = voice.source && &*voice.source == &source && voice.playback != Playback::OneShot;
        if (ends) speaker_->Stop(voice.channel);
        return ends;
    });
}

float AudioListener::GainOf(const AudioSource& source) const {
    return std::clamp(source.volume * (source.ignoreListenerVolume ? 1 : volume), 0.0F, 1.0F);
}

}  // namespace lantern
