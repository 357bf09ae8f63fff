/*
 * Fills in the popup's texts before activating it. A confirm raises the event first and closes the
 * popup afterwards.
 */
#include "game/foundation/screens/popup_confirm.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lantern {

REGISTER_COMPONENT(PopupConfirm);
REGISTER_COMPONENT(PopupDescConfirm);

void PopupConfirm::SetTitle(std::string title) {
    textTitle->text = std::move(title);
    Owner().SetActive(true);
}

void PopupConfirm::SetPrice(std::string price) {
    textPrice->text = std::move(price);
    Owner().SetActive(true);
}

void PopupConfirm::OnClickConfirm() {
    eventOnConfirm.Raise();
    // Read after the handlers have run, so one of them can still set dontClose to keep the popup
    // open.
    if (!dontClose) SetOff();
}

void PopupDescConfirm::SetPriceAndType(std::string price, int stoneType, const Sprite& sprite) {
    textDesc0->SetActive(stoneType == 0);
    textDesc1->SetActive(stoneType != 0);
    imageIcon->sprite = sprite;
    // Comes last because it also activates the popup.
    SetPrice(std::move(price));
}

}  // namespace lantern
