#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lantern {

class Text;

/// Keeps a text on the player's PVP tickets and their cap, as in "(3/5)".
class BattleTicketText : public Component {
public:
    Ref<Text> textTicket;
    FIELDS(BattleTicketText, Component, textTicket)

protected:
    void Awake() override;

private:
    void OnChangeBattleTicket(int ticket);
    void OnPurchaseProduct(const std::string& productId, int count);
};

}  // namespace lantern
