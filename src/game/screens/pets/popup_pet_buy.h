#pragma once

#include "game/character/rules/pet_rules.h"
#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

class Pet;

/// Sells one or ten fragments of a pet, for soul stones or for select tickets. It stays open after a purchase.
class PopupPetBuy : public PopupConfirm {
public:
    using Type = PetPayment;

    /// What shows for each way of paying.
    Ref<GameObject> byStone, bySelect;
    Ref<Text> textDescCount;
    Ref<Pet> showedPet;
    /// `buttonConfirm` buys one with stones.
    Ref<Button> buttonConfirm10, buttonConfirmSelect, buttonConfirm10Select;
    /// The price icons of the two stone buttons: 0 is the soul stone and 1 the high one.
    Ref<GameObject> imageIcon1_0, imageIcon1_1, imageIcon10_0, imageIcon10_1;
    Ref<Text> textCount1, textCount10;
    FIELDS(PopupPetBuy, PopupConfirm, byStone, bySelect, textDescCount, showedPet, buttonConfirm10, buttonConfirmSelect,
           buttonConfirm10Select, imageIcon1_0, imageIcon1_1, imageIcon10_0, imageIcon10_1, textCount1, textCount10)

    /// The grid slot that it was opened for.
    Ref<Pet> currentPet;
    Type currentType = Type::Stone;

    /// Also opens it.
    void SetPetInfo(Ref<Pet> pet, Type type);
    void OnClickConfirm() override { SendConfirm(1); }

private:
    void Awake() override;

    void OnClickConfirm10() { SendConfirm(10); }
    void OnClickConfirmSelect() { SendConfirm(1); }
    void OnClickConfirm10Select() { SendConfirm(10); }
    void SendConfirm(int count);
    void OnAttendance();
    void ShowDailyCount() const;
};

}  // namespace lantern
