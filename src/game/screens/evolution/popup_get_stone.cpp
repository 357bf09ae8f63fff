/*
 * Shows the fee and the stones of the day's next charge, and buys it once confirmed. The number of
 * charges already bought is the index into both the fee and the stone lists, and the server's
 * reply moves it on by one.
 */
#include "game/screens/evolution/popup_get_stone.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupGetStone);

void PopupGetStone::OpenPopup() {
    const int bought = User::instance->userInfo->stoneChargeCount;
    for (const auto& text : {textConfirmFee, textDescFee}) text->Owner().SetActive(bought != 0);
    for (const auto& text : {textConfirmFree, textDescFree}) text->Owner().SetActive(bought == 0);
    textPrice->text = FormatGrouped(GameConst::SoulStoneChargeFees.at(bought));
    textStone->text = fmt::format("+{}", GameConst::SoulStoneCharges.at(bought));
    Owner().SetActive(true);
}

void PopupGetStone::OnClickConfirm() {
    const UserInfo& info = *User::instance->userInfo;
    // The cap is tested first, so that a count at the cap is turned away before it serves as an
    // index into the fees.
    if (info.stoneChargeCount >= GameConst::MaxSoulStoneChargeCount)
        return AlertUI::ShowAlert("더 이상 영혼석을 획득할 수 없습니다.\n내일 초기화 됩니다.");
    if (info.dia < GameConst::SoulStoneChargeFees.at(info.stoneChargeCount))
        return AlertUI::ShowAlert("보석이 부족합니다.");

    ServerAction("/getSoulStone", "영혼석 획득")
        .Locking({buttonConfirm, buttonCancel, buttonBlank})
        .Send(this, Json::Object(), [this](const Json&) {
            // The count changes only with the reply, so the next opening shows the following fee.
            User::instance->AddStoneChargeCount(1);
            Owner().SetActive(false);
        });
}

}  // namespace lantern
