#pragma once

#include "engine/scene/component.h"

namespace lantern {

class BaseFrame;
class Button;
class Image;
class PopupBuyInApp;
class Text;
struct ShopCsvData;

/// A product's card in the shop. Gems and money are paid in the purchase popup; a rewarded video is run from here.
class ShopItem : public Component {
public:
    Ref<Image> imageIcon;
    Ref<Text> textName;
    Ref<Text> textDesc;
    Ref<Text> textPrice;
    /// The gem beside the price.
    Ref<Image> imagePriceIcon;
    /// Optional.
    Ref<GameObject> iconNotice;
    Ref<Button> buttonBuy;
    Ref<PopupBuyInApp> popupBuyInApp;
    /// Open from the click on a video's card until its reward is in or given up.
    Ref<BaseFrame> popupWaitPanel;
    FIELDS(ShopItem, Component, imageIcon, textName, textDesc, textPrice, imagePriceIcon, iconNotice, buttonBuy,
           popupBuyInApp, popupWaitPanel)

    void SetData(const ShopCsvData& data);
    /// Shows it as bought out.
    void SetComplete();
    void RefreshAdTime();
    void OnClickBuy();
    /// A watched video reports twice, and only the first report counts.
    void RewardResultCallback(bool result);

private:
    static constexpr int kNoAdTime = -99;

    void Awake() override;
    void Update() override { RefreshAdTime(); }
    void StartRewardAd();

    const ShopCsvData* csvData_ = nullptr;
    /// What the running video pays for. The card may be given another product meanwhile.
    const ShopCsvData* adProduct_ = nullptr;
    bool rewardHttpWait_ = false;
    /// The seconds that the price text shows.
    int prevAdTime_ = kNoAdTime;
};

}  // namespace lantern
