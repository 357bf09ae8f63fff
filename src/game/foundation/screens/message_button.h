#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;

/// A button that shows a fixed message as a toast.
class MessageButton : public Component {
public:
    Ref<Button> button;
    std::string message;
    FIELDS(MessageButton, Component, button, message)

    void OnClickButton();

protected:
    void Awake() override;
};

}  // namespace lantern
