#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class PetView;

/// The frame around the pet view and its popups.
class PetFrame : public BaseFrame {
public:
    Ref<PetView> petView;
    FIELDS(PetFrame, BaseFrame, petView)

    void OnClickClose() override;
};

}  // namespace lantern
