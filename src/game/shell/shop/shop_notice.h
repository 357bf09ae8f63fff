#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// The dots that lead to the shop: for an event product, today's offer and a video that would pay.
class ShopNotice : public Component {
public:
    /// Shown with any of the other three.
    Ref<GameObject> noticeButton;
    Ref<GameObject> noticeEventProduct;
    Ref<GameObject> noticeWeekly;
    Ref<GameObject> noticeAd;
    FIELDS(ShopNotice, Component, noticeButton, noticeEventProduct, noticeWeekly, noticeAd)

    void RefreshNotice();

private:
    void Awake() override;
};

}  // namespace lantern
