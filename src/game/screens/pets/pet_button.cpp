/*
 * Turns the click away with an alert while fewer than kPetOpenStage stages are cleared; from that
 * count on, the base class toggles the frame.
 */
#include "game/screens/pets/pet_button.h"

#include "game/character/rules/pet_rules.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PetButton);

void PetButton::OnClickToggle() {
    if (User::instance->userInfo->clearedStageNum < kPetOpenStage)
        return AlertUI::ShowAlert("스테이지 15에서 승리해야 펫 메뉴를 열 수 있습니다.");
    ToggleFrameButton::OnClickToggle();
}

}  // namespace lantern
