/*
 * Keeps the panel's cancel handler on the back button stack from enable to disable; both calls
 * build their delegate from the same object and method.
 */
#include "game/foundation/screens/back_key_panel.h"

#include "game/foundation/screens/back_button_manager.h"

namespace lantern {

void BackKeyPanel::OnEnable() {
    if (BackButtonManager::instance)
        BackButtonManager::instance->AddBackButtonStack({this, &BackKeyPanel::OnClickCancel});
}

void BackKeyPanel::OnDisable() {
    if (BackButtonManager::instance)
        BackButtonManager::instance->RemoveBackButtonStack({this, &BackKeyPanel::OnClickCancel});
}

}  // namespace lantern
