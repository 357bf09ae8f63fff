/*
 * Finds the current scene's own Battlefield, and reports the battle view as hidden while its
 * manager or camera is missing.
 */
#include "game/combat/battlefield.h"

#include "engine/scene/scene.h"
#include "game/foundation/screens/back_button_manager.h"

namespace lantern {

Battlefield& Battlefield::Current() {
    return Scene::Current().Local<Battlefield>();
}

bool Battlefield::IsShown() {
    const auto& manager = BackButtonManager::instance;
    return manager && manager->mainCameraObj && manager->mainCameraObj->ActiveSelf();
}

}  // namespace lantern
