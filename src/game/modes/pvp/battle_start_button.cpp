/*
 * Turns a click on a card into a battle: it checks the tickets, hands the card's opponent to the
 * battle system, closes the lobby and starts.
 */
#include "game/modes/pvp/battle_start_button.h"

#include "engine/ui/button.h"
#include "game/modes/pvp/battle_pvp_button.h"
#include "game/modes/pvp/battle_system.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(BattleStartButton);

void BattleStartButton::Awake() {
    BattleTicketText::Awake();
    button->onClick.Add(this, &BattleStartButton::StartBattle);
}

void BattleStartButton::SetBattleInfo(Shared<BattleUserInfo> info, int cardIdx) {
    battleInfo = std::move(info);
    idx = cardIdx;
}

void BattleStartButton::StartBattle() {
    if (User::instance->userInfo->battleTicket <= 0) return popupRefillTicket->SetActive(true);
    BattleSystem& battles = *BattleSystem::instance;
    // The opponent must not be replaced while a start request is still waiting.
    if (battles.battleState == BattleSystem::BattleState::WaitForServer) return;
    // Set before StartBattle, which does nothing for a single battle without an opponent.
    battles.currentBattleUserInfo = battleInfo;
    BattlePVPButton::Press();
    battles.StartBattle(idx);
}

}  // namespace lantern
