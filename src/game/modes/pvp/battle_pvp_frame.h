#pragma once

#include <array>

#include "game/foundation/screens/base_frame.h"
#include "game/modes/rules/opponent.h"

namespace lantern {

class BattlePVPUI;
class Json;
class PopupConfirm;
class Text;

/// The PVP lobby: the player's standing, and three opponents, for whom it asks each time it opens. The ticket texts
/// on it follow the profile by themselves.
class BattlePVPFrame : public BaseFrame {
public:
    Ref<Button> buttonRanking, buttonHistory, buttonRule, buttonChange;
    Ref<Text> textRank, textNickName, textPVPPoint, textPower, textRefillBattleTime;
    std::array<Ref<BattlePVPUI>, kOpponentCardCount> battlePVPUIs;
    Ref<PopupConfirm> popupChangePvpList;
    Ref<GameObject> rankingFrame, historyFrame, ruleFrameNew;
    Ref<GameObject> rookieLeague, championLeague;
    FIELDS(BattlePVPFrame, BaseFrame, buttonRanking, buttonHistory, buttonRule, buttonChange, textRank, textNickName,
           textPVPPoint, textPower, textRefillBattleTime, battlePVPUIs, popupChangePvpList, rankingFrame, historyFrame,
           ruleFrameNew, rookieLeague, championLeague)

    void RefreshUserList();

private:
    void Awake() override;
    void OnEnable() override;

    void ShowOpponents(const Json& reply);
    void RefreshStanding();
    void RefreshLeague();
    void OnChangePvpNum();
    void OnChangeRefillBattleTime();
    void OnClickChange();
    void ChangePvpList();
    void OnClickRanking() { rankingFrame->SetActive(true); }
    void OnClickHistory() { historyFrame->SetActive(true); }
    void OnClickRule() { ruleFrameNew->SetActive(true); }
};

}  // namespace lantern
