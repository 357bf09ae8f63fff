#pragma once

#include "engine/core/ordered_map.h"
#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

class Pet;
class PetLottoResultFrame;

/// Opens a pouch of a random pet's fragments. It stays open under the result.
class PopupPetLotto : public PopupConfirm {
public:
    /// The pet view's grid, which must be filled before this wakes, and its detail slot.
    Ref<GameObject> petParent;
    Ref<Pet> selectedPet;
    Ref<PetLottoResultFrame> resultFrame;
    FIELDS(PopupPetLotto, PopupConfirm, petParent, selectedPet, resultFrame)

    void OnClickConfirm() override;

private:
    void Awake() override;

    /// The grid's slots by table key.
    OrderedMap<std::string, Ref<Pet>> petDict;
};

}  // namespace lantern
