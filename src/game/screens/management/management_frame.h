#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

/// The frame that shows the selected character. It is the panel of the roster bar's open cell, and closes by
/// closing that cell.
class ManagementFrame : public BaseFrame {
public:
    FIELDS(ManagementFrame, BaseFrame)

    void OnClickClose() override;

protected:
    void Awake() override;

private:
    Ref<GameObject> charactersButtonParent;
};

}  // namespace lantern
