#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;
class PopupBuyInApp;
class Text;
struct ShopCsvData;

/// Sells packs of shop tickets, at a price that rises through the day, by way of the purchase popup.
/// It closes by hiding its parent.
class PopupBuyItemShopTicket : public Component {
public:
    Ref<Button> buttonBuy;
    Ref<Button> buttonCancel;
    Ref<Text> textPrice;
    Ref<PopupBuyInApp> popupBuyInApp;
    FIELDS(PopupBuyItemShopTicket, Component, buttonBuy, buttonCancel, textPrice, popupBuyInApp)

    void RefreshPriceText();

protected:
    void Awake() override;
    void OnEnable() override { RefreshPriceText(); }

private:
    int BoughtToday() const;
    int NextPrice() const;
    void OnClickBuy();

    const ShopCsvData* shopData = nullptr;
};

}  // namespace lantern
