#pragma once

#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

/// Confirms a soul upgrade, and shows how its price splits into normal (`textPrice`) and high soul stones.
class PopupSoulUpgrade : public PopupConfirm {
public:
    /// For a character who takes both kinds, and for one who takes high stones only.
    Ref<GameObject> textDesc0, textDesc1;
    Ref<Text> textPrice1;
    FIELDS(PopupSoulUpgrade, PopupConfirm, textDesc0, textDesc1, textPrice1)

    /// Also opens it.
    void SetPriceAndType(int price, int stoneType);
};

}  // namespace lantern
