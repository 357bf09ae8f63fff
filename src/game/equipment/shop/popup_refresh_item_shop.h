#pragma once

#include "game/foundation/screens/back_key_panel.h"

namespace lantern {

class Button;
class PopupBuyItem;
class Text;

/// Asks the server for a new stock in exchange for shop tickets. It closes by hiding its parent.
class PopupRefreshItemShop : public BackKeyPanel {
public:
    Ref<Button> buttonRefresh;
    Ref<Button> buttonCancel;
    Ref<Text> textRefreshPrice;
    Ref<PopupBuyItem> popupBuyItem;
    FIELDS(PopupRefreshItemShop, BackKeyPanel, buttonRefresh, buttonCancel, textRefreshPrice, popupBuyItem)

    void SetPrice(int tickets);
    void OnClickCancel() override { Owner().Parent()->SetActive(false); }

protected:
    void Start() override;

private:
    void OnClickRefresh();

    int price = 1;
};

}  // namespace lantern
