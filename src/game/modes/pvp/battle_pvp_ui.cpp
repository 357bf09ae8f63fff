/*
 * Fills an opponent's card and gives its start button the same record. An empty record hides the
 * card; otherwise the line-up is shown in copies of the first slot, with the powers of its girls
 * added up for the total.
 */
#include "game/modes/pvp/battle_pvp_ui.h"

#include "engine/core/number_format.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/foundation/rules/number_helper.h"
#include "game/modes/pvp/battle_start_button.h"
#include "game/modes/pvp/shown_copies.h"

namespace lantern {

REGISTER_COMPONENT(BattleCharacterUI);
REGISTER_COMPONENT(BattlePVPUI);

void BattlePVPUI::SetBattleUserInfo(const Shared<BattleUserInfo>& info) {
    currentInfo_ = info;
    // Done for an empty card too, so that the button does not keep the opponent it had before.
    buttonStart->SetBattleInfo(info, idx);
    const bool taken = info && info->userIdx >= 1;
    Owner().SetActive(taken);
    if (!taken) return;

    textRank->text = FormatGrouped(info->rank);
    textName->text = Literal(info->userNickName);
    textPoint->text = FormatGrouped(info->pvpPoint);
    // Must come before GetPower, which is given this same record.
    AddPetFlatBonuses(info->myPets, info->statAllAdd);

    const auto slots = ShowCopies(baseUI, info->teamCharacters.size());
    double teamPower = 0;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        BattleCharacterInfo& girl = *info->teamCharacters[index];
        const double power = girl.GetPower(info);
        slots[index]->iconUI.SetData(girl.uniqueId, girl.level, girl.grade, girl.upgrade, 0, power);
        teamPower += power;
    }
    textPower->text = NumberHelper::GetNumString(teamPower);
}

}  // namespace lantern
