#pragma once

#include "engine/scene/component.h"

namespace lantern {

class BaseFrame;
class Button;
class Pet;
class PetSkillItem;
class PopupPetBuy;
class PopupPetChangeSelect;
class PopupPetLotto;
class PopupPetUpgrade;
class TabMenu;
class Text;

/// The grid of all pets, the selected one's effects, the two ticket counts, and the buttons that open the popups.
/// The grid is filled once; after that each popup refills the slot that it has changed.
class PetView : public Component {
public:
    Ref<BaseFrame> shopFrame;
    Ref<TabMenu> shopMenuFrame;
    Ref<Text> textPetLottoTicket, textPetSelectTicket;
    /// The detail slot.
    Ref<Pet> selectedPet;
    Ref<Button> buttonOpenShop, buttonUpgrade, buttonBuy, buttonBuySelect, buttonLotto, buttonChangeSelect;
    Ref<PopupPetUpgrade> popupPetUpgrade;
    Ref<PopupPetBuy> popupPetBuy;
    Ref<PopupPetLotto> popupPetLotto;
    Ref<PopupPetChangeSelect> popupPetChangeSelect;
    /// They hold one slot for each table row, and five effect rows.
    Ref<GameObject> petParent, petSkillParent;
    /// The captions of the upgrade button, before and after the first star.
    Ref<Text> textGet, textUpgrade;
    /// A sibling of the view.
    Ref<GameObject> ticketFrame;
    FIELDS(PetView, Component, shopFrame, shopMenuFrame, textPetLottoTicket, textPetSelectTicket, selectedPet,
           buttonOpenShop, buttonUpgrade, buttonBuy, buttonBuySelect, buttonLotto, buttonChangeSelect, popupPetUpgrade,
           popupPetBuy, popupPetLotto, popupPetChangeSelect, petParent, petSkillParent, textGet, textUpgrade,
           ticketFrame)

    std::vector<Ref<Pet>> pets;
    std::vector<Ref<PetSkillItem>> petSkills;
    /// The selected slot of the grid.
    Ref<Pet> currentPet;

    void OnSelectPet(Ref<Pet> pet);
    /// Lifts the ticket panel one level, where it is drawn over the popups, or puts it back.
    void SetTicketFrameParent(bool value) const;

private:
    void Awake() override;
    void FillGrid();

    void OnChangeTicket(const std::string& key, int value);
    void OnUpgrade() { OnSelectPet(currentPet); }
    void OnChangePetInfo();

    void OnClickOpenShop();
    void OnClickUpgrade();
    void OnClickBuy();
    void OnClickBuySelect();
    void OnClickLotto();
    void OnClickChangeSelect();
};

}  // namespace lantern
