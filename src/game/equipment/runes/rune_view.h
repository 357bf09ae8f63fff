#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class PopupRunePolish;
class PopupRuneUpgrade;
class PopupSelectRuneOption;
class Rune;
class RuneDescription;
class Text;

/// The rune tab: the selected character's four runes, and for one of them its lines, its prices and the
/// buttons that, past their gates, open the three rune popups.
class RuneView : public CharacterView {
public:
    Ref<RuneDescription> runeDescription;
    Ref<Button> buttonUpgrade;
    Ref<Button> buttonPolish;
    Ref<Button> buttonOption;
    Ref<Text> textUpgradePrice;
    Ref<Text> textPolishPrice;
    Ref<Text> textLevel;
    Ref<Text> textName;
    Ref<Text> textUpgradeInfo;
    Ref<PopupRunePolish> popupRunePolish;
    Ref<PopupRuneUpgrade> popupRuneUpgrade;
    Ref<PopupSelectRuneOption> popupSelectRuneOption;
    Ref<GameObject> runesParent;
    FIELDS(RuneView, CharacterView, runeDescription, buttonUpgrade, buttonPolish, buttonOption, textUpgradePrice,
           textPolishPrice, textLevel, textName, textUpgradeInfo, popupRunePolish, popupRuneUpgrade,
           popupSelectRuneOption, runesParent)

protected:
    void Awake() override;
    void OnEnable() override { RefreshInfos(); }

private:
    void Follow(AttributeContainer& attr) override;
    void RefreshInfos() override;
    void OnSelectRune(Ref<Rune> rune);
    long RequiredLevel() const;
    /// Says so when the selected rune is still at level 0.
    bool RequireLevelledRune() const;

    void OnClickUpgrade();
    void OnClickPolish();
    void OnClickOption();

    std::vector<Ref<Rune>> runes;
    Ref<Rune> currentRune;
};

}  // namespace lantern
