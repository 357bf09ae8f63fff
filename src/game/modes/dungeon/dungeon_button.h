#pragma once

#include "game/foundation/screens/toggle_frame_button.h"

namespace lantern {

/// The menu button of the dungeons, which a stage opens.
class DungeonButton : public ToggleFrameButton {
public:
    FIELDS(DungeonButton, ToggleFrameButton)

    void OnClickToggle() override;
};

}  // namespace lantern
