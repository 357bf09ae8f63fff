#pragma once

#include "engine/scene/component.h"
#include "game/foundation/rules/tables/shop_csv_data.h"

namespace lantern {

class ShopItem;

/// One page of the shop: a card for each product of its category that is on offer now. The cards lie under its first
/// child's first child, and the first of them is the template for the others. It keeps itself current while hidden.
class ShopView : public Component {
public:
    ShopCsvData::Category category{};
    /// Optional. Shown when nothing is left to buy.
    Ref<GameObject> itemNone;
    FIELDS(ShopView, Component, category, itemNone)

    void RefreshShopItems();

private:
    void Awake() override;
    /// What a pack holds grows with the stages that were cleared in the meantime.
    void OnEnable() override { RefreshShopItems(); }
};

}  // namespace lantern
