#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class InputField;
class Json;
class Text;

/// Changes the nickname: once for free, and then for gems. Its parent is the settings frame.
class ChangeNicknameFrame : public BaseFrame {
public:
    Ref<Text> textNickname;
    Ref<InputField> inputFieldNickname;
    Ref<Button> buttonChangeName;
    /// One of these two shows the price.
    Ref<GameObject> textFree;
    Ref<GameObject> textDia;
    FIELDS(ChangeNicknameFrame, BaseFrame, textNickname, inputFieldNickname, buttonChangeName, textFree, textDia)

    void RefreshInfo();
    void ChangeName();

private:
    void Awake() override;
    void OnEnable() override;
    void OnChanged(const Json& reply);
};

}  // namespace lantern
