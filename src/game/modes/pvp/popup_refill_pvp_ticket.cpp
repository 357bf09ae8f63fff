/*
 * Compares the player's gems with the price, asks the server for the refill, and takes the new
 * ticket count from the reply. The popup hides itself when gems are lacking and after a successful
 * reply.
 */
#include "game/modes/pvp/popup_refill_pvp_ticket.h"

#include "engine/ui/button.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/rules/opponent.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupRefillPVPTicket);

void PopupRefillPVPTicket::Awake() {
    buttonRefresh->onClick.Add(this, &PopupRefillPVPTicket::OnClickRefill);
}

void PopupRefillPVPTicket::OnClickRefill() {
    // Gems equal to the price are enough.
    if (User::instance->userInfo->dia < kBattleTicketRefillPrice) {
        AlertUI::ShowAlert("보석이 부족합니다.");
        return Owner().SetActive(false);
    }
    ServerAction("/buyBattleTicket", "요청")
        .Toasts("요청 실패: {}", "서버 저장 에러입니다: {}")
        .Locking(Buttons())
        .Locking({buttonRefresh})
        .Send(this, Json::Object(), [this](const Json& reply) {
            // Setting the count through the user lets its listeners follow. This handler leaves
            // the gem balance alone.
            User::instance->SetBattleTicket(reply.At("battleTicket").AsInt());
            Owner().SetActive(false);
        });
}

}  // namespace lantern
