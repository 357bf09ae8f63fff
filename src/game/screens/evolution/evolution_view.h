#pragma once

#include <functional>

#include "game/character/rules/stat_types.h"
#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class Image;
class PopupConfirm;
class PopupDescConfirm;
class PopupGetStone;
class PopupSoulUpgrade;
class ServerAction;
class StatDescription;
class Text;

/// The evolution tab: the selected character's soul upgrades, her evolution to the next grade and the reset of
/// both, and the day's charges of soul stones.
class EvolutionView : public CharacterView {
public:
    Ref<Button> buttonUpgrade, buttonEvolve, buttonGetStone, buttonReset, buttonStoneHelp;
    Ref<StatDescription> statDescription;
    /// Of the skill that the next evolution unlocks.
    Ref<Text> textSkillTitle, textSkillDesc;
    Ref<Text> textUpgrade, textCurrentUpgrade, textPriceUpgrade;
    Ref<Text> textNext, textPriceEvolve;
    Ref<Text> textGetStonePrice, textStone, textResetTicket;
    /// Shows while the day's free charge is open.
    Ref<GameObject> iconNotice;
    Ref<PopupConfirm> popupEvolve, popupStoneHelp;
    Ref<PopupSoulUpgrade> popupSoulUpgrade;
    Ref<PopupGetStone> popupGetStone;
    Ref<PopupDescConfirm> popupReset;
    Ref<GameObject> grades;
    /// The normal stone's picture, and the two notes on which stones the character takes.
    Ref<Image> imageStone;
    Ref<GameObject> textAlertHighStone, textAlertAllStone;
    FIELDS(EvolutionView, CharacterView, buttonUpgrade, buttonEvolve, buttonGetStone, buttonReset, buttonStoneHelp,
           statDescription, textSkillTitle, textSkillDesc, textUpgrade, textCurrentUpgrade, textPriceUpgrade, textNext,
           textPriceEvolve, textGetStonePrice, textStone, textResetTicket, iconNotice, popupEvolve, popupStoneHelp,
           popupSoulUpgrade, popupGetStone, popupReset, grades, imageStone, textAlertHighStone, textAlertAllStone)

    static int GetMaxUpgrade(const AttributeContainer& attr);
    void RefreshInfos() override;

protected:
    void Awake() override;
    void Follow(AttributeContainer& attr) override;

private:
    using Change = std::function<void(AttributeContainer&)>;

    void RefreshButtons() const;
    void ShowUpgrade() const;
    void ShowEvolution() const;
    void SetGetStoneInfo();
    void SetResetTicket();
    void OnChangeUserStat(UserStat stat, double value);
    void OnChangeResetTicket(const std::string& key, int value);

    /// These two show the reason when they say no.
    bool MayUpgrade() const;
    bool MayEvolve() const;
    /// Asks on behalf of the shown character. `change` is applied to her, whoever is shown by then.
    void Send(const ServerAction& action, Change change);
    /// The same, with upgrading and evolving locked until the reply.
    void SendLocked(ServerAction action, Change change);

    void OnClickPopupUpgrade();
    void OnClickSoulUpgrade();
    void OnClickPopupEvolve();
    void OnClickEvolution();
    void OnClickReset();
    void OnClickResetConfirm();
    void OnClickGetStone();
    void OnClickStoneHelp();

    bool pending_ = false;
};

}  // namespace lantern
