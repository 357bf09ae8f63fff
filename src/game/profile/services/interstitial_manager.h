#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lantern {

/// Keeps one interstitial and one rewarded video loaded, and shows them. An ad that is not to be had never holds
/// the player up.
class InterstitialManager : public Component {
public:
    static inline Ref<InterstitialManager> instance;
    FIELDS(InterstitialManager, Component)

    bool IsLoaded() const;
    /// `callback` runs when the ad closes, or at once when there is none to show.
    void ShowAd(std::function<void()> callback = {});
    /// `callback` gets true for the reward and false when the video closes, so a watched video gives both, in that
    /// order. A video that cannot be loaded counts as watched.
    void ShowRewardAd(std::function<void(bool rewarded)> callback);

private:
    void Awake() override;

    void OnInterstitialClosed();
    void OnVideoLoaded();
    void OnVideoFailedToLoad();
    void OnVideoEnded(bool rewarded);

    std::function<void()> callback_;
    std::function<void(bool)> rewardCallback_;
    bool showRewardAdAfterLoad_ = false;
};

}  // namespace lantern
