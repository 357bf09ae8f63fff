#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class InputField;

/// Has an account's key sent to the address that was registered for it.
class PopupGetKeyByEmail : public BaseFrame {
public:
    Ref<Button> buttonGetKey;
    Ref<InputField> inputField;
    FIELDS(PopupGetKeyByEmail, BaseFrame, buttonGetKey, inputField)

    void OnClickGetKey();

private:
    void Awake() override;
};

}  // namespace lantern
