#pragma once

#include "game/screens/adventure/adventure_display.h"
#include "game/screens/roster/character_view.h"

namespace lantern {

class AdventureButton;
class Button;
class PopupAdventureCompleteNow;
class PopupAdventureUpgrade;
class PopupAdventureUpgradeNow;
class PopupConfirm;
class SlicedProgressBar;
class Text;

/// The adventure tab: the shown character's adventures, and a panel with what can be done with the selected one.
/// It starts runs itself; whatever costs something goes through a popup.
class AdventureView : public CharacterView {
public:
    Ref<Text> textAdventureName, textDesc;
    Ref<TextReward> textReward;
    /// The first row, and the template of the others.
    Ref<AdventureButton> baseButton;
    Ref<SlicedProgressBar> progress, progressUpgrade;
    Ref<Text> textProgressTime, textProgressUpgradeTime, textUpgradeInfo, textUnlockInfo;
    Ref<Button> buttonUpgrade, buttonCompleteNow, buttonUpgradeNow, buttonStart, buttonCancel;
    Ref<Text> textUpgradePrice, textUpgradeNowPrice, textCompleteNowPrice, textCompleteNowTitle;
    Ref<TextReward> textCurrentUpgradeValue, textNextUpgradeValue, textCompleteNowReward;
    Ref<GameObject> completeNowObject, completeMiningObject;
    /// The whole panel, which is hidden while nothing is selected.
    Ref<GameObject> detail;
    Ref<PopupAdventureCompleteNow> popupAdventureCompleteNow;
    Ref<PopupAdventureUpgradeNow> popupAdventureUpgradeNow;
    Ref<PopupAdventureUpgrade> popupAdventureUpgrade;
    Ref<PopupConfirm> popupAdventureConfirm;
    FIELDS(AdventureView, CharacterView, textAdventureName, textDesc, textReward, baseButton, progress, progressUpgrade,
           textProgressTime, textProgressUpgradeTime, textUpgradeInfo, textUnlockInfo, buttonUpgrade, buttonCompleteNow,
           buttonUpgradeNow, buttonStart, buttonCancel, textUpgradePrice, textUpgradeNowPrice, textCompleteNowPrice,
           textCompleteNowTitle, textCurrentUpgradeValue, textNextUpgradeValue, textCompleteNowReward,
           completeNowObject, completeMiningObject, detail, popupAdventureCompleteNow, popupAdventureUpgradeNow,
           popupAdventureUpgrade, popupAdventureConfirm)

    Ref<AdventureContainer> currentContainer;
    Ref<Adventure> currentAdventure;

    /// The container that is already shown keeps its selection.
    void SetContainer(const Ref<AdventureContainer>& container);
    void OnSelectAdventure(const Ref<Adventure>& selected);
    void SetAdventureInfo(const Ref<Adventure>& adventure);
    void OnNeedNotice(bool idle);

    /// Asks first unless the character is idle, since a start cancels what she is doing.
    void OnClickStartAdventure();
    void StartAdventure();
    void OnClickUpgradeAdventure();
    void CompleteAdventureNow();
    void UpgradeAdventureNow();
    /// No button offers it, since the server cannot be told.
    void CancelAdventure();

    void SetAdventureProgressInfo(const Adventure& adventure);
    void SetAdventureProgressUpgradeInfo(const Adventure& adventure);

private:
    void Awake() override;
    void OnEnable() override { RefreshPanel(); }
    void Follow(AttributeContainer& attr) override;
    void BindRows();
    void RefreshPanel();
    void ShowOffer(const Adventure& adventure);
    void ShowActions(const Adventure& adventure);

    std::vector<Ref<AdventureButton>> rows_;
    AdventureWatch watch_;
};

}  // namespace lantern
