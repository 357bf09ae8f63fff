/*
 * Keeps the lobby in step with the profile and the server. Opening it shows the stored standing at
 * once and asks for the opponents; the reply then fills the cards, the rank and the points. A
 * change of the PVP number asks again, and so does a paid change of the list, whose own reply is
 * not read.
 */
#include "game/modes/pvp/battle_pvp_frame.h"

#include "engine/core/number_format.h"
#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/rules/battle_user_info.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/time_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/modes/pvp/battle_pvp_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Asked before the popup opens and again on confirming, since the balance may have changed in
// between. It takes nothing from the profile.
bool CheckChangeFee() {
    const bool enough = User::instance->userInfo->dia >= GameConst::PVPChangeListFee;
    if (!enough) AlertUI::ShowAlert("보석이 부족합니다.");
    return enough;
}

/// None for an empty card, whatever else its record holds.
Shared<BattleUserInfo> ReadOpponent(const Json* record) {
    // An index below 1 marks a card with no opponent, and it is tested before the rest is parsed
    // or checked.
    if (!record || record->IsNull() || JSONObjectExtension::GetFieldInt(*record, "userIdx") < 1) return nullptr;
    auto opponent = FromJson<Shared<BattleUserInfo>>(*record);
    CheckOpponent(*opponent);
    return opponent;
}

}  // namespace

REGISTER_COMPONENT(BattlePVPFrame);

void BattlePVPFrame::Awake() {
    // The cards pass this number to their start buttons, which send it to the server, so it must
    // be set before the first opponents arrive.
    for (int idx = 0; idx < kOpponentCardCount; ++idx) battlePVPUIs[idx]->idx = idx;
    buttonRanking->onClick.Add(this, &BattlePVPFrame::OnClickRanking);
    buttonHistory->onClick.Add(this, &BattlePVPFrame::OnClickHistory);
    buttonRule->onClick.Add(this, &BattlePVPFrame::OnClickRule);
    buttonChange->onClick.Add(this, &BattlePVPFrame::OnClickChange);
    popupChangePvpList->eventOnConfirm.Add(this, &BattlePVPFrame::ChangePvpList);
    User::instance->EventChangeRefillBattleTime.Add(this, &BattlePVPFrame::OnChangeRefillBattleTime);
    User::instance->EventChangePvpNum.Add(this, &BattlePVPFrame::OnChangePvpNum);
    textRank->text = "???";
    textRefillBattleTime->text = "-";
    RefreshLeague();
}

void BattlePVPFrame::OnEnable() {
    BaseFrame::OnEnable();
    RefreshStanding();
    RefreshUserList();
}

void BattlePVPFrame::RefreshUserList() {
    ServerAction("/getPVPDetail", "PVP 유저 목록 가져오기")
        .Locking({buttonChange})
        .Send(this, Json::Object(), [this](const Json& reply) { ShowOpponents(reply); });
}

void BattlePVPFrame::ShowOpponents(const Json& reply) {
    // All are read first, so that one bad record leaves every card as it was.
    std::array<Shared<BattleUserInfo>, kOpponentCardCount> opponents;
    // Card 0 reads pvpUser1 and card 2 reads pvpUser3. A missing record leaves its entry null,
    // which hides the card.
    for (int idx = 0; idx < kOpponentCardCount; ++idx)
        opponents[idx] = ReadOpponent(reply.Find(fmt::format("pvpUser{}", idx + 1)));
    for (int idx = 0; idx < kOpponentCardCount; ++idx) battlePVPUIs[idx]->SetBattleUserInfo(opponents[idx]);
    textRank->text = FormatGrouped(reply.At("myRank").AsInt());
    // Stored first, because RefreshStanding shows the points from the profile.
    User::instance->userInfo->pvpPoint = reply.At("myPvpPoint").AsInt();
    RefreshStanding();
}

void BattlePVPFrame::RefreshStanding() {
    const User& user = *User::instance;
    textNickName->text = Literal(user.userInfo->userNickName);
    textPVPPoint->text = FormatGrouped(user.userInfo->pvpPoint);
    textPower->text = NumberHelper::GetNumString(user.GetPVPAttackPower());
}

void BattlePVPFrame::RefreshLeague() {
    const bool champion = User::instance->userInfo->pvpLeague != 0;
    championLeague->SetActive(champion);
    rookieLeague->SetActive(!champion);
}

void BattlePVPFrame::OnChangePvpNum() {
    RefreshLeague();
    RefreshUserList();
}

void BattlePVPFrame::OnChangeRefillBattleTime() {
    const User& user = *User::instance;
    // Full tickets show a dash even while a time is left, and so does a negative time. Zero is
    // still shown as a time.
    const bool counting = user.remainRefillBattleTime >= 0 && user.userInfo->battleTicket != user.GetMaxBattleTicket();
    textRefillBattleTime->text = counting ? TimeHelper::GetTimeString(user.remainRefillBattleTime) : "-";
}

void BattlePVPFrame::OnClickChange() {
    if (CheckChangeFee()) popupChangePvpList->SetPrice(FormatGrouped(GameConst::PVPChangeListFee));
}

void BattlePVPFrame::ChangePvpList() {
    if (!CheckChangeFee()) return;
    ServerAction("/changePVPList", "목록 변경").Locking({buttonChange}).Send(this, Json::Object(), [this](const Json&) {
        RefreshUserList();
    });
}

}  // namespace lantern
