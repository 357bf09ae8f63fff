#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "game/foundation/screens/back_key_panel.h"

namespace lantern {

class Button;
class Image;
class Rune;
class RuneDescription;
class Text;
class Toggle;
struct RuneInfo;

/// Chooses a rune's secondary option, or none, for free.
class PopupSelectRuneOption : public BackKeyPanel {
public:
    Ref<Button> buttonConfirm;
    Ref<Button> buttonCancel;
    Ref<Text> textName;
    Ref<Text> textLevel;
    Ref<Image> imageIcon;
    Ref<RuneDescription> runeDescription;
    /// Its toggles stand for the attributes from `criticalRatePoint` on, in order.
    Ref<GameObject> parentToggle;
    FIELDS(PopupSelectRuneOption, BackKeyPanel, buttonConfirm, buttonCancel, textName, textLevel, imageIcon,
           runeDescription, parentToggle)

    /// After a change has gone through.
    Event<> eventOnConfirm;

    /// Opens it on the rune that the cell holds.
    void SetRuneInfo(const Rune& cell);
    void OnClickConfirm();
    void OnClickCancel() override { Owner().SetActive(false); }

protected:
    void Awake() override;

private:
    /// Leaves only that attribute's toggle on.
    void ChangeToggleValue(int attribute);

    Ref<Button> buttonBlank;
    std::vector<Ref<Toggle>> toggles;
    Shared<RuneInfo> currentRuneInfo;
    int curIdx = -1;
};

}  // namespace lantern
