/*
 * Loads another account by its key through LoadAccountByKey and then brings up the stop screen,
 * since the running game still holds the previous account.
 */
#include "game/shell/account/load_game_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/profile/http_network_manager.h"
#include "game/shell/account/account_action.h"

namespace lantern {

REGISTER_COMPONENT(LoadGameFrame);

void LoadGameFrame::Awake() {
    buttonLoad->onClick.Add(this, &LoadGameFrame::OnClickLoad);
}

void LoadGameFrame::OnClickLoad() {
    LoadAccountByKey("/loadData", *this, buttonLoad, inputField->Value(), [this] {
        // With these off, the frame can be neither left nor used for a second load.
        for (const auto& button : {buttonClose, buttonBlank, buttonLoad}) button->interactable = false;
        HttpNetworkManager::instance->ShowStopScreen(HttpNetworkManager::StopReason::LoadOtherAccount);
    });
}

}  // namespace lantern
