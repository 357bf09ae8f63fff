/*
 * Turns the back key into a call on the newest entry of `backButtonStack`, or into the quit prompt
 * when the stack is empty. Invoking an entry does not remove it: the frame does that through
 * `RemoveBackButtonStack` as it closes.
 */
#include "game/foundation/screens/back_button_manager.h"

#include "engine/scene/input.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/profile/user.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(BackButtonManager);

void BackButtonManager::Awake() {
    instance = this;
    popupTerminate->eventOnConfirm.Add(this, &BackButtonManager::OnConfirmQuit);
    // Without a user at this point, `isStartGame` stays false.
    if (User::instance) User::instance->eventStartGame.Add(this, &BackButtonManager::OnStartGame);
}

void BackButtonManager::Update() {
    if (!Input::Current().WentDown(Key::Escape)) return;
    if (backButtonStack.empty()) {
        popupTerminate->Owner().SetActive(true);
    } else {
        Invoke(backButtonStack.size() - 1);
    }
}

// Removes the oldest equal entry, and does nothing if there is none.
void BackButtonManager::RemoveBackButtonStack(const CloseAction& action) {
    const auto found = std::ranges::find(backButtonStack, action);
    if (found != backButtonStack.end()) backButtonStack.erase(found);
}

void BackButtonManager::CloseAll() {
    // A call may remove any number of entries, so the position is capped by the current size. From
    // three entries, if the first call removes two, the next index is 0. It drops by at least one
    // each time, so an entry that stays cannot stall the loop.
    for (std::size_t above = backButtonStack.size(); above > 0; above = std::min(above - 1, backButtonStack.size())) {
        Invoke(above - 1);
    }
    backButtonStack.clear();
}

void BackButtonManager::Invoke(std::size_t index) const {
    // A frame that closes at once takes its entry off the stack during the call.
    const CloseAction action = backButtonStack[index];
    action();
}

void BackButtonManager::OnConfirmQuit() {
    Platform::Current().quitRequested = true;
}

}  // namespace lantern
