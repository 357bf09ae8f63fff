#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Text;

/// The clock, at +09:00: the device's until the login, and the server's from then on.
class TextDateTime : public Component {
public:
    FIELDS(TextDateTime, Component)

private:
    void Awake() override;
    void Update() override;

    Ref<Text> textDateTime_;
    float remainUpdateTime_ = 1;
};

}  // namespace lantern
