#pragma once

#include "platform/services/ads.h"

namespace lantern::standin {

/// An ad that loads at once and is a few seconds of a sheet.
class LocalAdUnit : public AdUnit {
public:
    enum class Kind { Interstitial, RewardedVideo };

    explicit LocalAdUnit(Kind kind) : kind_(kind) {}

    void Load(const std::string& unitId, const std::vector<std::string>& testDevices) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

private:
    Kind kind_;
    bool loaded_ = false;
};

class LocalAds : public Ads {
public:
    void Initialize(const std::string& /*appId*/) override {}
    AdUnit& Interstitial() override { return interstitial_; }
    AdUnit* RewardedVideo() override { return &video_; }

private:
    LocalAdUnit interstitial_{LocalAdUnit::Kind::Interstitial};
    LocalAdUnit video_{LocalAdUnit::Kind::RewardedVideo};
};

}  // namespace lantern::standin
