/*
 * Copies the player's currency amounts into text fields, once on waking and again whenever User
 * raises a change event. Awake subscribes each handler and then calls the same handlers with the
 * current amounts, so the first display and later updates share one formatting path.
 * User::instance and its userInfo must exist before this component wakes.
 */
#include "game/profile/hud/resource_ui.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/number_helper.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(ResourceUI);

void ResourceUI::Awake() {
    User& user = *User::instance;
    user.EventChangeGold.Add(this, &ResourceUI::OnChangeGold);
    user.EventChangeDia.Add(this, &ResourceUI::OnChangeDia);
    user.EventChangeStone.Add(this, &ResourceUI::OnChangeStone);
    user.EventChangeIngot.Add(this, &ResourceUI::OnChangeIngot);
    user.EventChangeRuneCoin.Add(this, &ResourceUI::OnChangeRuneCoin);
    user.EventChangeItemShopTicket.Add(this, &ResourceUI::OnChangeItemShopTicket);
    user.EventUpdateUserInfoInt.Add(this, &ResourceUI::OnChangeUpdateUserInfoInt);

    // The events report changes only, so without these calls the bar would keep its scene texts
    // until each amount next changed.
    const UserInfo& info = *user.userInfo;
    // GetGold and GetIngot include the part the server has not confirmed yet.
    OnChangeGold(info.GetGold());
    OnChangeDia(info.dia);
    OnChangeStone(info.stone);
    OnChangeIngot(info.GetIngot());
    OnChangeRuneCoin(info.runeCoin);
    OnChangeItemShopTicket(info.itemShopTicket);
    OnChangeUpdateUserInfoInt("highStone", info.highStone);
}

void ResourceUI::OnChangeGold(double value) {
    textGold->text = NumberHelper::GetNumString(value);
}

void ResourceUI::OnChangeDia(int value) {
    textDia->text = FormatGrouped(value);
}

void ResourceUI::OnChangeStone(int value) {
    textStone->text = FormatGrouped(value);
}

void ResourceUI::OnChangeIngot(double value) {
    textIngot->text = NumberHelper::GetNumString(value);
}

void ResourceUI::OnChangeRuneCoin(double value) {
    textRuneCoin->text = NumberHelper::GetNumString(value);
}

void ResourceUI::OnChangeItemShopTicket(int value) {
    textItemShopTicket->text = FormatGrouped(value);
}

void ResourceUI::OnChangeUpdateUserInfoInt(const std::string& key, int value) {
    // High stones arrive through the general integer event, which names the field that changed;
    // other names are ignored.
    if (key == "highStone") textHighStone->text = FormatGrouped(value);
}

}  // namespace lantern
