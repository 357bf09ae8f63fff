#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lantern {

class AudioSource;

/// Plays the music that suits the battlefield and the interface's sounds, at the volumes that the player chose.
/// The music setting scales the music alone, and the sound setting everything else.
class AudioManager : public Component {
public:
    /// Preferences, from 0 to 1.
    static constexpr const char* kMusicKey = "__music__";
    static constexpr const char* kSoundKey = "__sound__";
    static inline Ref<AudioManager> instance;

    AudioClip musicTitle;
    AudioClip musicStage;
    AudioClip musicPvp;
    AudioClip musicDungeon;
    AudioClip musicVictory;
    AudioClip musicDefeat;
    AudioClip soundClick;
    AudioClip soundPurchase;
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> uiAudioSource;
    FIELDS(AudioManager, Component, musicTitle, musicStage, musicPvp, musicDungeon, musicVictory, musicDefeat,
           soundClick, soundPurchase, musicAudioSource, uiAudioSource)

    /// These two apply the stored volume.
    void ToggleMusic();
    void ToggleSound();

private:
    void Awake() override;
    void Start() override;
    void PlayMusic(const AudioClip& music, bool loop);
};

}  // namespace lantern
