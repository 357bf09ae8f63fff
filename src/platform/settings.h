#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace lantern {

/// What differs from one installation to another. `content/settings.yaml` explains each entry.
struct Settings {
    struct Links {
        std::string marketAppUrl;
        std::string contactUSUrl;
        std::string cafeUrl;
        std::string privacyUrl;
        std::string gameUrl;
        RECORD(Links, marketAppUrl, contactUSUrl, cafeUrl, privacyUrl, gameUrl)
    };

    struct Services {
        std::string chatDatabaseUrl;
        std::string signInClientId;
        std::string adAppId;
        std::string interstitialAdId;
        std::string rewardAdId;
        std::vector<std::string> adTestDevices;
        std::string leaderboardId;
        /// One for each milestone of cleared stages, in ascending order.
        std::vector<std::string> achievementIds;
        RECORD(Services, chatDatabaseUrl, signInClientId, adAppId, interstitialAdId, rewardAdId, adTestDevices,
               leaderboardId, achievementIds)
    };

    std::string httpServerUrl;
    std::string gateServerUrl;
    std::string tableKey;
    std::string developerUserId;
    Links links;
    Services services;
    RECORD(Settings, httpServerUrl, gateServerUrl, tableKey, developerUserId, links, services)

    /// The packed settings, with the entries of `overridesFile` over them if one is named.
    /// A mistake throws, naming the file and line.
    static Settings Load(const std::string& overridesFile = {});
};

}  // namespace lantern
