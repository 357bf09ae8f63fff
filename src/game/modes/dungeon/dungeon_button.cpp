/*
 * Lets the frame toggle once the cleared stage number reaches `kOpenStage`; until then a click
 * shows an alert instead.
 */
#include "game/modes/dungeon/dungeon_button.h"

#include "game/foundation/screens/alert_ui.h"
#include "game/modes/rules/dungeon_info.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(DungeonButton);

void DungeonButton::OnClickToggle() {
    if (User::instance->userInfo->clearedStageNum >= DungeonInfo::kOpenStage) return ToggleFrameButton::OnClickToggle();
    AlertUI::ShowAlert("스테이지 45에서 승리해야 던전에 입장이 가능합니다.");
}

}  // namespace lantern
