#pragma once

#include "engine/scene/component.h"
#include "game/screens/adventure/adventure_display.h"

namespace lantern {

class Button;
class Image;
class SlicedProgressBar;
class Text;

/// One row of the adventure list: name, reward or bonus, and the time that it takes or has left.
class AdventureButton : public Component {
public:
    Ref<Text> textName;
    Ref<TextReward> textReward;
    Ref<SlicedProgressBar> progress, progressUpgrade;
    Ref<Text> textProgressTime, textProgressUpgradeTime, textUpgradeInfo, textUnlockInfo;
    Ref<Image> imageButton, imageLock, imageClock, iconNotice;
    Ref<Button> button;
    Ref<GameObject> selected;
    FIELDS(AdventureButton, Component, textName, textReward, progress, progressUpgrade, textProgressTime,
           textProgressUpgradeTime, textUpgradeInfo, textUnlockInfo, imageButton, imageLock, imageClock, iconNotice,
           button, selected)

    Ref<Adventure> adventure;
    Event<const Ref<Adventure>&> eventSelectAdventure;

    /// None leaves the last drawing.
    void SetAdventure(const Ref<Adventure>& shown);
    void SetNotice(bool shown) const;
    /// Shows or hides the selection mark.
    void SetActive(bool shown) const { selected->SetActive(shown); }

private:
    void Awake() override;
    /// A pet may have changed the rewards while the tab was closed.
    void OnEnable() override { Refresh(); }
    void Refresh();
    void ShowRunTime(const Adventure& shown);
    void ShowUpgradeTime(const Adventure& shown);

    AdventureWatch watch_;
};

}  // namespace lantern
