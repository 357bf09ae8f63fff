#pragma once

#include "engine/core/shared.h"
#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class Image;
class Item;
class ItemDescription;
class PopupConfirm;
class PopupManageItem;
class Text;
struct ItemInfo;

/// The equipment tab: the inventory, the selected item's lines, and the buttons that equip, inherit,
/// unequip, sell and upgrade it. Worn items are picked in the character panel, which must wake first.
/// The profile does the work; the tab chooses what to call, shows refusals and redraws.
class EquipmentView : public CharacterView {
public:
    Ref<ItemDescription> itemDescription;
    Ref<Button> buttonManage;
    Ref<Button> buttonUpgrade;
    Ref<Button> buttonSell;
    Ref<Button> buttonEquip;
    Ref<Button> buttonUnequip;
    Ref<Button> buttonInherit;
    Ref<Button> buttonInheritHelp;
    Ref<PopupConfirm> popupInheritHelp;
    Ref<Text> textUpgradePrice;
    Ref<Text> textSellPrice;
    Ref<Text> textSellPriceIngot;
    /// The selection's marker. It carries a `PositionFollower` that follows the grid.
    Ref<Image> imageSelected;
    Ref<PopupManageItem> popupManageItem;
    /// What the lines' box says while nothing is selected; optional.
    Ref<GameObject> hint;
    /// The grid; cell i shows inventory entry i.
    Ref<GameObject> itemsParent;
    FIELDS(EquipmentView, CharacterView, itemDescription, buttonManage, buttonUpgrade, buttonSell, buttonEquip,
           buttonUnequip, buttonInherit, buttonInheritHelp, popupInheritHelp, textUpgradePrice, textSellPrice,
           textSellPriceIngot, imageSelected, popupManageItem, hint, itemsParent)

    /// None clears the selection.
    void OnSelectItem(Ref<Item> item);

protected:
    void Awake() override;

private:
    void Follow(AttributeContainer& attr) override;
    void RefreshInfos() override;
    void OnChangeItem();
    void SetUserItems();
    /// None without a selected cell or a character.
    Shared<ItemInfo> Selected() const;
    void PlaceMarker(bool worn);
    void ShowEquipResult(const ItemInfo& item, int result);

    void OnClickEquip();
    void OnClickInherit();
    void OnClickInheritHelp();
    void OnClickUnequip();
    void OnClickSell();
    void OnClickUpgrade();
    void OnClickManage();

    std::vector<Ref<Item>> items;
    Ref<Item> currentItem;
    /// What `currentItem` showed when it was selected.
    Shared<ItemInfo> selectedRecord_;
};

}  // namespace lantern
