#pragma once

#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

class Pet;

/// Trades the spare fragments of a five-star pet for one or five select tickets. It stays open after a trade.
class PopupPetChangeSelect : public PopupConfirm {
public:
    Ref<Pet> showedPet;
    Ref<Image> priceIconImage1, priceIconImage5;
    /// `buttonConfirm` trades for one.
    Ref<Button> buttonConfirm5;
    FIELDS(PopupPetChangeSelect, PopupConfirm, showedPet, priceIconImage1, priceIconImage5, buttonConfirm5)

    /// The grid slot that it was opened for.
    Ref<Pet> currentPet;

    /// Also opens it.
    void SetPetInfo(Ref<Pet> pet);
    void OnClickConfirm() override { SendConfirm(1); }

private:
    void Awake() override;

    void OnClickConfirm5() { SendConfirm(5); }
    void SendConfirm(int count);
};

}  // namespace lantern
