/*
 * Starts a continuous battle on a click once three checks have passed, and keeps the remaining
 * count on show. The count arrives through the user's event, and one direct call at waking shows
 * the value that is already there.
 */
#include "game/modes/pvp/con_battle_start_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/pvp/battle_pvp_button.h"
#include "game/modes/pvp/battle_system.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(ConBattleStartButton);

void ConBattleStartButton::Awake() {
    User::instance->EventChangeConPvpCount.Add(this, &ConBattleStartButton::OnChangeConPvpCount);
    button->onClick.Add(this, &ConBattleStartButton::StartBattle);
    OnChangeConPvpCount(User::instance->userInfo->conPvpCount);
}

void ConBattleStartButton::OnChangeConPvpCount(int count) {
    textConPvpCount->text = fmt::format("{}/{}", count, GameConst::MaxConPvpCount);
}

void ConBattleStartButton::StartBattle() {
    // Clicks are dropped without an alert while an earlier start still waits for its reply.
    if (BattleSystem::instance->battleState == BattleSystem::BattleState::WaitForServer) return;
    const UserInfo& info = *User::instance->userInfo;
    // Both refusals return before `Press` and `StartConBattle`, so a refused click reaches
    // neither.
    if (info.clearedDungeonNum <= 0)
        return AlertUI::ShowAlert("던전에서 최소 한번은 승리해야 연속전투를 시작할 수 있습니다.");
    if (info.conPvpCount <= 0) return AlertUI::ShowAlert("오늘은 더 이상 연속전투룰 할 수 없습니다.");
    BattlePVPButton::Press();
    BattleSystem::instance->StartConBattle();
}

}  // namespace lantern
