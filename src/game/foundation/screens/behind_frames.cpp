/*
 * Checks the back button stack in every late update, hiding the object and its touches while an
 * entry is there; without a manager it stays visible.
 */
#include "game/foundation/screens/behind_frames.h"

#include "game/foundation/screens/back_button_manager.h"

namespace lantern {

REGISTER_COMPONENT(BehindFrames);

void BehindFrames::LateUpdate() {
    const bool covered = BackButtonManager::instance && !BackButtonManager::instance->backButtonStack.empty();
    alpha = covered ? 0 : 1;
    touchable = !covered;
}

}  // namespace lantern
