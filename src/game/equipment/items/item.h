#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;
class Image;
class Text;
struct ItemInfo;

/// The cell that shows one item wherever the game lists them: its slot's icon in its grade's colours, its
/// level and upgrades, and a gem for each enchantment.
class Item : public Component {
public:
    /// Its object shows exactly while an item is bound.
    Ref<Image> imageFrame;
    Ref<Image> imageIconBack;
    Ref<Image> imageIcon;
    Ref<Image> imageLock;
    Ref<Text> textLevel;
    Ref<Text> textUpgrade;
    /// Holds one image for each enchantment.
    Ref<GameObject> enchants;
    /// Only shop cells have it.
    Ref<Text> textBuyPrice;
    Ref<Button> button;
    Ref<Image> imageNotice;
    FIELDS(Item, Component, imageFrame, imageIconBack, imageIcon, imageLock, textLevel, textUpgrade, enchants,
           textBuyPrice, button, imageNotice)

    Shared<ItemInfo> itemInfo;

    /// A click, while an item is bound.
    Event<const Ref<Item>&> eventSelectItem;

    /// None leaves the cell empty.
    void SetItemInfo(Shared<ItemInfo> info);
    /// Empties the cell, and shows or hides its lock.
    void SetLock(bool locked);
    void OnClickItem() { eventSelectItem.Raise(this); }

protected:
    void Awake() override;

private:
    void ShowEnchants() const;
};

/// A holder of items that keeps none.
class ItemContainer : public Component {
public:
    FIELDS(ItemContainer, Component)

    void Add(const Item&) {}
};

/// Marks an object as an inventory.
class ItemInventory : public Component {
public:
    FIELDS(ItemInventory, Component)
};

}  // namespace lantern
