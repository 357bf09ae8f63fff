/*
 * Fills the platform's service slots with local versions. The platform's data folder, and the
 * leaderboard and achievement ids in its settings, must be set beforehand, because they are read
 * here once. The store, sign-in and analytics each get their own file.
 */
#include "standin/services/local_services.h"

#include "platform/platform.h"
#include "standin/services/local_ads.h"
#include "standin/services/local_analytics.h"
#include "standin/services/local_sign_in.h"
#include "standin/services/local_store.h"

namespace lantern::standin {

void InstallLocalServices(LocalChatDatabase::Login login) {
    Platform& platform = Platform::Current();
    const auto& ids = platform.settings.services;
    platform.store = std::make_shared<LocalStore>(platform.dataFolder + "/store.json");
    platform.ads = std::make_shared<LocalAds>();
    platform.signIn =
        std::make_shared<LocalSignIn>(platform.dataFolder + "/games.json", ids.leaderboardId, ids.achievementIds);
    platform.chat = std::make_shared<LocalChatDatabase>(std::move(login));
    platform.analytics = std::make_shared<LocalAnalytics>(platform.dataFolder + "/analytics.log");
}

}  // namespace lantern::standin
