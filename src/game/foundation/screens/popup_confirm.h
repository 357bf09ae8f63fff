#pragma once

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Image;
class Text;

/// Asks the player to confirm or cancel, under a title and a price.
class PopupConfirm : public BaseFrame {
public:
    Ref<Text> textTitle;
    Ref<Text> textPrice;
    /// Whether it stays open after a confirm.
    bool dontClose = false;
    FIELDS(PopupConfirm, BaseFrame, textTitle, textPrice, dontClose)

    Event<> eventOnConfirm;

    /// Both also open the popup.
    void SetTitle(std::string title);
    void SetPrice(std::string price);

    void OnClickConfirm() override;
};

/// A confirmation with an icon and one of two descriptions.
class PopupDescConfirm : public PopupConfirm {
public:
    Ref<GameObject> textDesc0;
    Ref<GameObject> textDesc1;
    Ref<Image> imageIcon;
    FIELDS(PopupDescConfirm, PopupConfirm, textDesc0, textDesc1, imageIcon)

    /// Opens it with the first description for a `stoneType` of 0 and the second for any other.
    void SetPriceAndType(std::string price, int stoneType, const Sprite& sprite);
};

}  // namespace lantern
