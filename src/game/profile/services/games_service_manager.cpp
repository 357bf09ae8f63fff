/*
 * Signs the player in through the platform. Awake activates the service with its client id before
 * Start asks for authentication, and the callback stores the outcome in bLogin.
 */
#include "game/profile/services/games_service_manager.h"

#include "engine/core/delegate.h"
#include "platform/platform.h"
#include "platform/services/sign_in.h"

namespace lantern {

REGISTER_COMPONENT(GamesServiceManager);

void GamesServiceManager::Awake() {
    instance = this;
    InitGamesService();
}

void GamesServiceManager::Start() {
    LoginGamesService();
}

void GamesServiceManager::InitGamesService() {
    // Stays false until the callback reports a success.
    bLogin = false;
    Platform& platform = Platform::Current();
    platform.signIn->Activate(platform.settings.services.signInClientId);
}

void GamesServiceManager::LoginGamesService() {
    SignIn& signIn = *Platform::Current().signIn;
    if (signIn.IsAuthenticated()) return;
    signIn.Authenticate(Delegate<void(bool)>(this, &GamesServiceManager::LoginCallbackGamesService));
}

}  // namespace lantern
