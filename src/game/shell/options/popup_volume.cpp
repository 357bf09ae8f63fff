/*
 * Links two sliders to the stored volumes: a change is written to the preferences, and
 * AudioManager then reads it back from there.
 */
#include "game/shell/options/popup_volume.h"

#include "engine/ui/slider.h"
#include "game/shell/options/audio_manager.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(PopupVolume);

void PopupVolume::Awake() {
    musicSlider->onValueChanged.Add(this, &PopupVolume::OnChangeMusic);
    soundSlider->onValueChanged.Add(this, &PopupVolume::OnChangeSound);
    const Preferences& preferences = Platform::Current().preferences;
    // The default of 1 matches the one in AudioManager, so the slider shows the volume in use.
    musicSlider->SetValue(preferences.GetFloat(AudioManager::kMusicKey, 1));
    soundSlider->SetValue(preferences.GetFloat(AudioManager::kSoundKey, 1));
}

void PopupVolume::OnChangeMusic(float value) {
    // Stored first, because ToggleMusic takes no value and reads the preference.
    Platform::Current().preferences.SetFloat(AudioManager::kMusicKey, value);
    AudioManager::instance->ToggleMusic();
}

void PopupVolume::OnChangeSound(float value) {
    Platform::Current().preferences.SetFloat(AudioManager::kSoundKey, value);
    AudioManager::instance->ToggleSound();
}

}  // namespace lantern
