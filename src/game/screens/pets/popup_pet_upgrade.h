#pragma once

#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

class Pet;

/// Spends a pet's own fragments on its next star. The first star obtains it.
class PopupPetUpgrade : public PopupConfirm {
public:
    /// `textTitle` and `textDesc` show for the first star, and the other two for later ones.
    Ref<Text> textDesc, textTitleUpgrade, textDescUpgrade;
    Ref<Pet> showedPet;
    Ref<Image> imageCoin;
    FIELDS(PopupPetUpgrade, PopupConfirm, textDesc, textTitleUpgrade, textDescUpgrade, showedPet, imageCoin)

    /// The grid slot that it was opened for.
    Ref<Pet> currentPet;

    /// Also opens it.
    void SetPetInfo(Ref<Pet> pet);
    void OnClickConfirm() override;
};

}  // namespace lantern
