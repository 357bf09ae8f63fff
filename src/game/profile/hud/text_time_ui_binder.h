#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Text;
struct FieldInfo;

/// Counts `seconds` down from the date in the player's record that its object is named after, and ends empty.
class TextTimeUIBinder : public Component {
public:
    Ref<Text> text;
    float seconds = 0;
    FIELDS(TextTimeUIBinder, Component, text, seconds)

private:
    void Awake() override;
    void LateUpdate() override;

    const FieldInfo* targetObj_ = nullptr;
    int prevRemainTime_ = -1;
};

}  // namespace lantern
