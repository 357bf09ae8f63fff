/*
 * Writes the ticket count and its cap when the component wakes, and again whenever the user object
 * reports a new count or one particular purchase.
 */
#include "game/modes/pvp/battle_ticket_text.h"

#include "engine/ui/text.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(BattleTicketText);

void BattleTicketText::Awake() {
    User& user = *User::instance;
    user.EventChangeBattleTicket.Add(this, &BattleTicketText::OnChangeBattleTicket);
    user.EventPurchaseProduct.Add(this, &BattleTicketText::OnPurchaseProduct);
    OnChangeBattleTicket(user.userInfo->battleTicket);
}

void BattleTicketText::OnChangeBattleTicket(int ticket) {
    textTicket->text = fmt::format("({}/{})", ticket, User::instance->GetMaxBattleTicket());
}

void BattleTicketText::OnPurchaseProduct(const std::string& productId, int) {
    // The cap is read from the user at every writing, so passing the present count again is enough
    // to bring a changed cap on screen.
    if (productId == "sale_pvp_5000") OnChangeBattleTicket(User::instance->userInfo->battleTicket);
}

}  // namespace lantern
