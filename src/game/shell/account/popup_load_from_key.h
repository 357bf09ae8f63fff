#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class InputField;

/// Recovers an account by its key on the title. Whoever has an account has given consent before.
class PopupLoadFromKey : public BaseFrame {
public:
    Ref<Button> buttonLoad;
    Ref<InputField> inputField;
    Ref<GameObject> popupRule;
    FIELDS(PopupLoadFromKey, BaseFrame, buttonLoad, inputField, popupRule)

    void OnClickLoad();

private:
    void Awake() override;
};

}  // namespace lantern
