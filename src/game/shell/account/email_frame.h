#pragma once

#include <string>

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class InputField;
class Text;

/// Registers the address to which a lost account key can be sent. Its parent is the settings frame.
class EmailFrame : public BaseFrame {
public:
    Ref<Button> buttonInput;
    Ref<InputField> inputField;
    Ref<Text> textEmail;
    FIELDS(EmailFrame, BaseFrame, buttonInput, inputField, textEmail)

    /// The player's address as it is shown, or the word for none.
    static std::string RegisteredText();
    void OnClickLoad();

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace lantern
