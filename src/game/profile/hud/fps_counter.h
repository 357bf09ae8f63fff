#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Shows the frame rate of the last half second in the text beside it.
class FpsCounter : public Component {
public:
    FIELDS(FpsCounter, Component)

private:
    void Update() override;

    int frames_ = 0;
    float seconds_ = 0;
};

}  // namespace lantern
