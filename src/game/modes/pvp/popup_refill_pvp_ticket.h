#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

/// Sells a refill of the PVP tickets for gems.
class PopupRefillPVPTicket : public BaseFrame {
public:
    Ref<Button> buttonRefresh;
    FIELDS(PopupRefillPVPTicket, BaseFrame, buttonRefresh)

    void OnClickRefill();

private:
    void Awake() override;
};

}  // namespace lantern
