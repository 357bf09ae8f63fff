#pragma once

#include "game/foundation/screens/toggle_frame_button.h"

namespace lantern {

/// Opens the formation frame, once there are more characters than a line-up has places.
class FormationButton : public ToggleFrameButton {
public:
    FIELDS(FormationButton, ToggleFrameButton)

    void OnClickToggle() override;
};

}  // namespace lantern
