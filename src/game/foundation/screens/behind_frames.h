#pragma once

#include "engine/ui/ui_element.h"

namespace lantern {

/// Fades its object out while a frame is open, for a piece of the HUD that frames would cover only in part: the chat
/// must not peek out beside a menu that lies over it.
class BehindFrames : public CanvasGroup {
public:
    FIELDS(BehindFrames, CanvasGroup)

protected:
    void LateUpdate() override;
};

}  // namespace lantern
