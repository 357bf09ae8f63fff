#pragma once

#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Image;
class Json;
class Text;
class TextReward;
struct ShopCsvData;

/// The one confirmation for products that cost gems or money. It shows a row of the shop table, checks the purchase,
/// pays through the store where it must, and takes in what the server grants.
class PopupBuyInApp : public BaseFrame {
public:
    Ref<Text> textTitle;
    Ref<Text> textDescSub;
    /// The store's price, and the price in gems. One of them shows.
    Ref<Text> textPrice;
    Ref<Text> textPriceDia;
    std::vector<Ref<TextReward>> rewards;
    // The rest is optional.
    Ref<Text> textDesc;
    Ref<Image> imageIcon;
    Ref<GameObject> cashAlert;
    /// The confirm button's label, and the one that replaces it when there are two item levels to choose from.
    Ref<Text> textConfirm;
    Ref<Text> textConfirmDownLevel;
    /// The button for the upper of those levels, with its label and its price: the store's, or in gems, as on the
    /// confirm button.
    Ref<Button> buttonConfirmUpLevel;
    Ref<Text> textConfirmDownUp;
    Ref<Text> textPriceUp;
    Ref<Text> textPriceUpDia;
    FIELDS(PopupBuyInApp, BaseFrame, textTitle, textDescSub, textPrice, textPriceDia, rewards, textDesc, imageIcon,
           cashAlert, textConfirm, textConfirmDownLevel, buttonConfirmUpLevel, textConfirmDownUp, textPriceUp,
           textPriceUpDia)

    /// Opens the popup. `successCallback` runs once, after the purchase is booked and the popup is hidden.
    void SetShopCsvData(const ShopCsvData& data, Delegate<void()> successCallback = {});
    void OnClickConfirm() override { OnConfirm(false); }
    void OnClickConfirmUp() { OnConfirm(true); }

private:
    void Awake() override;
    void ShowLevelChoice(bool shown);
    void OnConfirm(bool up);
    /// A purchase with gems has no receipt.
    void OnSuccessPurchase(const std::string& productId, const std::optional<std::string>& rawreceipt);
    void OnFailPurchase();
    void SetLocked(bool locked) const;

    const ShopCsvData* currentData_ = nullptr;
    Delegate<void()> successCallback_;
    bool useUp_ = false;
};

}  // namespace lantern
