#pragma once

#include "engine/core/shared.h"
#include "game/modes/pvp/battle_ticket_text.h"

namespace lantern {

class Button;
struct BattleUserInfo;

/// Starts the battle against one card's opponent, or offers tickets when there is none left.
class BattleStartButton : public BattleTicketText {
public:
    Ref<Button> button;
    Ref<GameObject> popupRefillTicket;
    FIELDS(BattleStartButton, BattleTicketText, button, popupRefillTicket)

    Shared<BattleUserInfo> battleInfo;
    /// Which of the lobby's cards it is on.
    int idx = 0;

    void SetBattleInfo(Shared<BattleUserInfo> info, int cardIdx);
    void StartBattle();

private:
    void Awake() override;
};

}  // namespace lantern
