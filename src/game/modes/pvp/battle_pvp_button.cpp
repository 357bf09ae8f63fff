/*
 * Lets a click toggle the lobby once clearedStageNum reaches kPvpOpenStage, and shows an alert
 * until then.
 */
#include "game/modes/pvp/battle_pvp_button.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/rules/opponent.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(BattlePVPButton);

void BattlePVPButton::Press() {
    // The button is looked up by its path in the scene, so moving or renaming that object breaks
    // this.
    Scene::Current().Find("CanvasOverlay/UI/BattlePVPButton")->GetComponent<Button>()->onClick.Raise();
}

void BattlePVPButton::OnClickToggle() {
    if (User::instance->userInfo->clearedStageNum >= kPvpOpenStage) return ToggleFrameButton::OnClickToggle();
    AlertUI::ShowAlert("스테이지 12에서 승리해야 PVP가 가능합니다.");
}

}  // namespace lantern
