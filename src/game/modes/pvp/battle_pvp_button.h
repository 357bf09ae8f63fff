#pragma once

#include "game/foundation/screens/toggle_frame_button.h"

namespace lantern {

/// The menu button of the PVP lobby, which a stage opens.
class BattlePVPButton : public ToggleFrameButton {
public:
    FIELDS(BattlePVPButton, ToggleFrameButton)

    /// Clicks the scene's button as the player would. This is how a start button closes the lobby.
    static void Press();

    void OnClickToggle() override;
};

}  // namespace lantern
