#pragma once

#include <functional>

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Adventure;
class AttributeContainer;
class Json;
class ServerAction;
class Text;
class TextReward;

/// Base of the popups that confirm a paid action on an adventure. One stays open after a refusal.
class AdventurePopup : public BaseFrame {
public:
    Ref<Text> textTitle;
    FIELDS(AdventurePopup, BaseFrame, textTitle)

    Ref<Adventure> currentAdventure;

protected:
    /// Whether there is an adventure, and no request of its own is pending.
    bool IsAdventureFree() const;
    /// `apply` gets the adventure that was sent, whatever the popup shows by then.
    void Send(ServerAction action, std::function<void(Adventure&, const Json& reply)> apply);
};

/// Sells three hours' runs of the running adventure for gems. The run itself goes on.
class PopupAdventureCompleteNow : public AdventurePopup {
public:
    Ref<Text> textCompleteNowPrice;
    Ref<TextReward> textReward;
    FIELDS(PopupAdventureCompleteNow, AdventurePopup, textCompleteNowPrice, textReward)

    Ref<AttributeContainer> currentAttr;

    void SetAdventure(const Ref<AttributeContainer>& attr, const Ref<Adventure>& adventure);
    void OnClickConfirm() override;
};

/// Starts an upgrade for gold.
class PopupAdventureUpgrade : public AdventurePopup {
public:
    Ref<Text> textUpgradePrice, textUpgradeTime;
    Ref<TextReward> textCurrentUpgradeValue, textNextUpgradeValue;
    /// For an idle character, and for one whose work the upgrade would interrupt.
    Ref<GameObject> upgradeDesc, upgradeDescIng;
    FIELDS(PopupAdventureUpgrade, AdventurePopup, textUpgradePrice, textUpgradeTime, textCurrentUpgradeValue,
           textNextUpgradeValue, upgradeDesc, upgradeDescIng)

    void SetAdventure(const Ref<Adventure>& adventure);
    void OnClickConfirm() override;
};

/// Ends the running upgrade at once for gems.
class PopupAdventureUpgradeNow : public AdventurePopup {
public:
    Ref<Text> textUpgradeNowPrice;
    Ref<TextReward> textCurrentUpgradeValue, textNextUpgradeValue;
    FIELDS(PopupAdventureUpgradeNow, AdventurePopup, textUpgradeNowPrice, textCurrentUpgradeValue, textNextUpgradeValue)

    Ref<AttributeContainer> currentAttr;

    void SetAdventure(const Ref<AttributeContainer>& attr, const Ref<Adventure>& adventure);
    void OnClickConfirm() override;
};

}  // namespace lantern
