#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Animator;
class Button;
class Item;
class PopupBuyItem;
class PopupRefreshItemShop;

/// The equipment shop on the main screen: the stock that the server rolled, in a few normal cells and,
/// for players who bought the expansion, many more. It hides during PVP battles and dungeons.
class ItemShopFrame : public Component {
public:
    Ref<Button> buttonExpand;
    Ref<Button> buttonRefresh;
    Ref<PopupBuyItem> popupBuyItem;
    /// Holds the refresh popup and the ticket popup.
    Ref<GameObject> popupItemShopScroll;
    Ref<GameObject> itemsParent;
    Ref<GameObject> itemExpandsParent;
    /// Its flag "On" opens the expanded cells.
    Ref<Animator> animator;
    /// The arrow, which is mirrored at every toggle.
    Ref<GameObject> imageExpand;
    Ref<PopupRefreshItemShop> popupRefreshItemShop;
    FIELDS(ItemShopFrame, Component, buttonExpand, buttonRefresh, popupBuyItem, popupItemShopScroll, itemsParent,
           itemExpandsParent, animator, imageExpand, popupRefreshItemShop)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetItemShopItems();
    void RefreshExpandButton();
    void OnClickExpand();
    void OnClickRefresh();

    /// The normal cells, then the expanded ones; cell i shows row i of the stock.
    std::vector<Ref<Item>> items;
    /// Kept here, because hiding the frame clears the animator's flag.
    bool expanded_ = false;
};

}  // namespace lantern
