#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Text;

/// Shows the player's id and the key that moves the account to another device, and asks for a new key.
class AccountFrame : public BaseFrame {
public:
    Ref<Text> textId;
    Ref<Text> textAuthKey;
    Ref<Button> buttonGetNewAuthKey;
    FIELDS(AccountFrame, BaseFrame, textId, textAuthKey, buttonGetNewAuthKey)

    void GetNewAuthKey();

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace lantern
