#pragma once

#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

/// Explains why the game has stopped for good. The back key leaves it up, since nothing behind it works any more.
class StopPopup : public PopupConfirm {
public:
    FIELDS(StopPopup, PopupConfirm)

protected:
    bool ClosesOnBackKey() const override { return false; }
};

}  // namespace lantern
