#pragma once

#include "engine/core/shared.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/chat_database.h"
#include "platform/services/sign_in.h"
#include "platform/services/store.h"

namespace lantern {

/// The outside services of one run. The application puts them in before it loads the scene, and they end with it.
/// They answer on the main thread, between frames, and never inside the call that asked.
struct Services {
    Shared<Store> store;
    Shared<Ads> ads;
    Shared<SignIn> signIn;
    Shared<ChatDatabase> chatDatabase;
    Shared<Analytics> analytics;

    /// The current scene's services.
    static Services& Current();
};

}  // namespace lantern
