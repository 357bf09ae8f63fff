#include "game/shell/tutorial_system.h"

#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(TutorialSystem);

bool TutorialSystem::IsTutorial() const {
    return User::instance->userInfo->clearedStageNum == 0;
}

}  // namespace lantern
