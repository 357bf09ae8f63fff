#pragma once

#include "engine/core/shared.h"
#include "game/foundation/screens/back_key_panel.h"

namespace lantern {

class Button;
class Item;
class ItemDescription;
class Text;
struct ItemInfo;

/// Shows one row of the equipment shop's stock, and buys it for gold.
class PopupBuyItem : public BackKeyPanel {
public:
    Ref<Item> item;
    Ref<ItemDescription> itemDescription;
    Ref<Button> buttonBuy;
    Ref<Button> buttonCancel;
    Ref<Text> textBuyPrice;
    FIELDS(PopupBuyItem, BackKeyPanel, item, itemDescription, buttonBuy, buttonCancel, textBuyPrice)

    /// The row that it shows already closes it instead.
    void SetItemInfo(Shared<ItemInfo> itemInfo);
    /// Closes it and forgets its row.
    void OnClickCancel() override;

protected:
    void Start() override;

private:
    void OnClickBuy();

    Shared<ItemInfo> currentItemInfo;
};

}  // namespace lantern
