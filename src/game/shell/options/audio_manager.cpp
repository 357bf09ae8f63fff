/*
 * Routes game events to two audio sources, one for music and one for the interface. Awake applies
 * the stored volumes before Start plays the title track and subscribes to stages, dungeons,
 * battles, button clicks and purchases. Music changes go through PlayMusic, which replaces the
 * current clip.
 */
#include "game/shell/options/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/event_system.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    instance = this;
    // ToggleSound sets the listener's volume, which would otherwise scale the music too.
    musicAudioSource->ignoreListenerVolume = true;
    ToggleMusic();
    ToggleSound();
}

void AudioManager::Start() {
    PlayMusic(musicTitle, true);
    StageSystem::instance->eventStartStage.Add(this, [this](const auto&) {
        // A new stage lets stage music that is already set play on instead of starting it over.
        if (musicAudioSource->clip != musicStage) PlayMusic(musicStage, true);
    });
    DungeonSystem::instance->eventStartDungeon.Add(this, [this](const auto&) { PlayMusic(musicDungeon, true); });
    BattleSystem::instance->eventStartBattle.Add(this, [this](const auto&) { PlayMusic(musicPvp, true); });
    BattleSystem::instance->eventEndBattle.Add(this, [this](const auto&, int result, const auto&...) {
        // Results from kVictory upwards count as a win. The tune does not loop.
        PlayMusic(result >= BattleMode::kVictory ? musicVictory : musicDefeat, false);
    });

    EventSystem::Current().eventButtonClick.Add(this, [this](Button&) { uiAudioSource->PlayOneShot(soundClick); });
    User::instance->EventPurchaseProduct.Add(this,
                                             [this](const auto&, int) { uiAudioSource->PlayOneShot(soundPurchase); });
}

void AudioManager::ToggleMusic() {
    // Without a stored value the volume is 1, the full level.
    musicAudioSource->volume = Platform::Current().preferences.GetFloat(kMusicKey, 1);
}

void AudioManager::ToggleSound() {
    const float volume = Platform::Current().preferences.GetFloat(kSoundKey, 1);
    AudioListener::Current().volume = volume;
    uiAudioSource->volume = volume;
}

void AudioManager::PlayMusic(const AudioClip& music, bool loop) {
    musicAudioSource->clip = music;
    musicAudioSource->loop = loop;
    musicAudioSource->Play();
}

}  // namespace lantern
