#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Base of a panel that is not a frame, but that the back key closes while it is open.
class BackKeyPanel : public Component {
public:
    FIELDS(BackKeyPanel, Component)

    virtual void OnClickCancel() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
