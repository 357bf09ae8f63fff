#pragma once

#include "game/foundation/screens/toggle_frame_button.h"

namespace lantern {

/// Opens the pet frame, once its stage has been won.
class PetButton : public ToggleFrameButton {
public:
    FIELDS(PetButton, ToggleFrameButton)

    void OnClickToggle() override;
};

}  // namespace lantern
