#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class InputField;

/// Puts another account on this device. That ends the run; the next start logs in to it.
class LoadGameFrame : public BaseFrame {
public:
    Ref<Button> buttonLoad;
    Ref<InputField> inputField;
    FIELDS(LoadGameFrame, BaseFrame, buttonLoad, inputField)

    void OnClickLoad();

private:
    void Awake() override;
};

}  // namespace lantern
