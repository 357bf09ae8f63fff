/*
 * Compares the number of the user's characters with the team size and, while it is no larger,
 * shows an alert and leaves the frame as it is.
 */
#include "game/screens/team/formation_button.h"

#include "game/foundation/rules/game_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(FormationButton);

void FormationButton::OnClickToggle() {
    if (std::ssize(User::instance->userInfo->myCharacters) <= GameConst::TeamCharacterCount)
        return AlertUI::ShowAlert("소녀가 6명 이상이어야 편성 메뉴를 열 수 있습니다.");
    ToggleFrameButton::OnClickToggle();
}

}  // namespace lantern
