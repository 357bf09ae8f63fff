#pragma once

#include "engine/core/json.h"
#include "engine/core/shared.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Item;
class ItemDescription;
class Text;
struct ItemInfo;

/// Works on one item, worn or not: upgrades it for ingots, refines its primary stats for gold (or with
/// some of them locked, for gems), and enchants it for gems. It stays open on the result.
class PopupManageItem : public BaseFrame {
public:
    Ref<Item> item;
    Ref<ItemDescription> itemDescription;
    Ref<ItemDescription> itemUpgradeDescription;
    /// It also knows the four lock toggles.
    Ref<ItemDescription> itemModifyDescription;
    Ref<ItemDescription> itemEnchantDescription;
    Ref<Button> buttonUpgrade;
    Ref<Button> buttonModify;
    Ref<Button> buttonEnchant;
    Ref<Text> textUpgradePrice;
    /// One of these two shows, together with the icon below it.
    Ref<Text> textModifyPrice;
    Ref<Text> textModifyDiaPrice;
    Ref<Text> textEnchantPrice;
    Ref<GameObject> modifyObject;
    Ref<GameObject> enchantObject;
    FIELDS(PopupManageItem, BaseFrame, item, itemDescription, itemUpgradeDescription, itemModifyDescription,
           itemEnchantDescription, buttonUpgrade, buttonModify, buttonEnchant, textUpgradePrice, textModifyPrice,
           textModifyDiaPrice, textEnchantPrice, modifyObject, enchantObject)

    /// Opens it on an item; none closes it.
    void SetItemInfo(Shared<ItemInfo> itemInfo);

    void OnClickUpgrade();
    void OnClickModify();
    void OnClickEnchant();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void RefreshModifyPrice();
    bool AnyLocked() const;
    /// Asks for new options for the item on show; they come back under `replyKey`.
    void Reroll(const char* path, std::string_view name, const Json& extras, const char* replyKey);

    Shared<ItemInfo> currentItemInfo;
};

}  // namespace lantern
