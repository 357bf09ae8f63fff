#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lantern {

class Text;
struct FieldInfo;

/// Shows the field of the player's record that its object is named after, each time that field is announced.
class TextUIBinder : public Component {
public:
    Ref<Text> text;
    FIELDS(TextUIBinder, Component, text)

private:
    void Awake() override;

    void OnUpdateUserInfoInt(const std::string& memberName, int value);

    const FieldInfo* targetObj_ = nullptr;
};

}  // namespace lantern
