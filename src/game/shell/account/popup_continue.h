#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

/// Offers a returning player the two ways back to an account, before any login.
class PopupContinue : public BaseFrame {
public:
    Ref<Button> buttonLoadFromKey;
    Ref<Button> buttonGetKeyByEmail;
    Ref<GameObject> popupLoadFromKey;
    Ref<GameObject> popupGetKeyByEmail;
    FIELDS(PopupContinue, BaseFrame, buttonLoadFromKey, buttonGetKeyByEmail, popupLoadFromKey, popupGetKeyByEmail)

private:
    void Awake() override;
};

}  // namespace lantern
