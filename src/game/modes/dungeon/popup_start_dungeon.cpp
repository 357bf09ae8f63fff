/*
 * Fills the popup with one dungeon's title and rewards and opens it. Confirming with a key left
 * raises the event and closes it; with none it shows an alert and stays open.
 */
#include "game/modes/dungeon/popup_start_dungeon.h"

#include "engine/ui/text.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/reward_previews.h"
#include "game/modes/text_reward.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupStartDungeon);

void PopupStartDungeon::SetDungeonNum(std::string title, int dungeonNum) {
    using enum TOLReward::Type;
    textTitle->text = std::move(title);
    // With 7 cleared, dungeon 8 still shows this reward and dungeon 7 does not.
    firstClearReward->SetActive(User::instance->userInfo->clearedDungeonNum < dungeonNum);
    for (const auto& [widget, type] : {std::pair{reward1, gold}, {reward2, ingot}, {reward3, exp}, {reward4, runeCoin}})
        widget->SetReward(type, DungeonRewardPreview(dungeonNum, type));
    Owner().SetActive(true);
}

void PopupStartDungeon::OnClickConfirm() {
    if (User::instance->userInfo->dungeonTicket <= 0) return AlertUI::ShowAlert("던전 열쇠가 부족합니다.");
    eventOnConfirm.Raise();
    Owner().SetActive(false);
}

}  // namespace lantern
