/*
 * Ends any reservation as a stage starts, and counts the player as being taught while no stage has
 * been cleared.
 */
#include "game/shell/tutorial_system.h"

#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(TutorialSystem);

void TutorialSystem::Awake() {
    instance = this;
    StageSystem::instance->eventStartStage.Add(this, &TutorialSystem::OnStartStage);
}

void TutorialSystem::OnStartStage() {
    // Cleared before the event, so that its listeners already read false.
    reserveTutorial = false;
    eventEndReserve.Raise();
}

bool TutorialSystem::IsTutorial() const {
    return User::instance->userInfo->clearedStageNum == 0;
}

}  // namespace lantern
