#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Text;

/// Sells the day's next charge of soul stones. The first is free.
class PopupGetStone : public BaseFrame {
public:
    Ref<Text> textDescFee, textDescFree;
    Ref<Text> textConfirmFee, textConfirmFree;
    Ref<Text> textPrice, textStone;
    FIELDS(PopupGetStone, BaseFrame, textDescFee, textDescFree, textConfirmFee, textConfirmFree, textPrice, textStone)

    void OpenPopup();
    void OnClickConfirm() override;
};

}  // namespace lantern
