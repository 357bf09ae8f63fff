#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;
class PopupBuyInApp;
class Text;
struct ShopCsvData;

/// Sells the boost that multiplies one reward of the next won stage by a hundred, and shows while it is running.
class StageRewardUpButton : public Component {
public:
    MEMBER_ENUM(Type, gold, exp, ingot);

    Type type = Type::gold;
    Ref<Button> buttonBuy;
    Ref<Text> textPrice;
    /// Shown in place of the price while the boost runs.
    Ref<Text> textIng;
    Ref<PopupBuyInApp> popupBuyInApp;
    FIELDS(StageRewardUpButton, Component, type, buttonBuy, textPrice, textIng, popupBuyInApp)

    void RefreshPriceText();
    void OnClickBuy();

private:
    void Awake() override;
    std::string ShopId() const { return EnumName(type) + "_reward_up"; }
    bool IsBoosting() const;

    const ShopCsvData* shopData_ = nullptr;
};

}  // namespace lantern
