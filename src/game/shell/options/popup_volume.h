#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Slider;

/// The two volume sliders. Each change is stored and heard at once.
class PopupVolume : public BaseFrame {
public:
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    FIELDS(PopupVolume, BaseFrame, musicSlider, soundSlider)

    void OnChangeMusic(float value);
    void OnChangeSound(float value);

private:
    void Awake() override;
};

}  // namespace lantern
