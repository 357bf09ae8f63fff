/*
 * Lets the tab open once `clearedStageNum` has reached `openLevel`, equality included, and shows
 * an alert before that.
 */
#include "game/screens/management/management_item.h"

#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(ManagementItem);

void ManagementItem::Activate() {
    if (User::instance->userInfo->clearedStageNum < openLevel)
        return AlertUI::ShowAlert("스테이지 6에서 승리해야 진화가 가능합니다.");
    TabItem::Activate();
}

}  // namespace lantern
