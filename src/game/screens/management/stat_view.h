#pragma once

#include "game/character/rules/stat_types.h"
#include "game/screens/roster/character_view.h"

namespace lantern {

class Adventure;
class Button;
class PopupConfirm;
class Text;

/// The stats tab: the selected character's numbers without battle buffs, and for one who is not owned yet, the
/// ways to get her.
class StatView : public CharacterView {
public:
    /// A view of the second type stays as it is laid out.
    MEMBER_ENUM(Type, CharacterButton, BattleCharacterButton);

    Type type = Type::CharacterButton;
    Ref<Text> textLevel, textPower, textAttack, textMaxLife;
    Ref<Text> textAttackTitle, textStrengthTitle, textAgilityTitle, textIntellectTitle;
    /// The marks of the main stat, and of the attack type.
    Ref<GameObject> statStr, statAgi, statInt;
    Ref<GameObject> statPhysical, statMagical;
    Ref<Text> recommendStat;
    Ref<Button> buttonBuyNow;
    /// The rows of the four main and the fourteen secondary stats. A row's first child is its value.
    Ref<GameObject> stat2, stat3;
    Ref<Button> buttonStatHelp;
    Ref<PopupConfirm> popupStatHelp;
    Ref<Text> textOpenLevel, textBuyPrice;
    Ref<PopupConfirm> popupBuyCharacter;
    FIELDS(StatView, CharacterView, type, textLevel, textPower, textAttack, textMaxLife, textAttackTitle,
           textStrengthTitle, textAgilityTitle, textIntellectTitle, statStr, statAgi, statInt, statPhysical,
           statMagical, recommendStat, buttonBuyNow, stat2, stat3, buttonStatHelp, popupStatHelp, textOpenLevel,
           textBuyPrice, popupBuyCharacter)

    void RefreshInfos() override;
    /// Fits `User::EventChangeTeamLevel`, which the view does not follow by itself.
    void OnChangeTeamLevel(int /*teamLevel*/) { RefreshInfos(); }

protected:
    void Awake() override;
    void Start() override;
    void Follow(AttributeContainer& attr) override;
    void LateUpdate() override;

private:
    double Unbuffed(AttributeType attribute) const;
    void ShowMainStats() const;
    void ShowSecondaryStats() const;
    void ShowOwnership() const;

    void OnChangeTalent() { needRefreshInfos = true; }
    /// A locked girl's price falls with every stage won, also while the view is open.
    void OnClearStage() { needRefreshInfos = true; }
    void OnUpgradeAdventure(Adventure& adventure);
    void OnClickStatHelp();
    void OnClickPopupBuy();
    void OnClickBuyConfirm();

    bool needRefreshInfos = false;
};

}  // namespace lantern
