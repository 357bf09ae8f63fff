#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace lantern {

/// One place for an ad. It must be loaded anew after each showing.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    Event<> eventLoaded;
    Event<> eventFailedToLoad;
    /// A video was watched to its end. `eventClosed` follows.
    Event<> eventRewarded;
    Event<> eventClosed;

    virtual void Load(const std::string& unitId, const std::vector<std::string>& testDevices) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The advertising service.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual AdUnit& Interstitial() = 0;
    /// None where the service has no videos.
    virtual AdUnit* RewardedVideo() = 0;
};

}  // namespace lantern
