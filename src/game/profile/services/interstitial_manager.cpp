/*
 * Loads ads ahead of time and passes their outcome to the caller's callback. Awake initializes the
 * service, subscribes to the units and starts the first loads; when an ad ends, the next load
 * starts before the callback runs. The flag showRewardAdAfterLoad_ tells a load the player is
 * waiting for from one made in advance.
 */
#include "game/profile/services/interstitial_manager.h"

#include "platform/platform.h"
#include "platform/services/ads.h"

namespace lantern {
namespace {

AdUnit& Interstitial() {
    return Platform::Current().ads->Interstitial();
}

AdUnit* Video() {
    return Platform::Current().ads->RewardedVideo();
}

void LoadInterstitial() {
    const auto& settings = Platform::Current().settings.services;
    Interstitial().Load(settings.interstitialAdId, settings.adTestDevices);
}

void LoadVideo() {
    const auto& settings = Platform::Current().settings.services;
    Video()->Load(settings.rewardAdId, settings.adTestDevices);
}

}  // namespace

REGISTER_COMPONENT(InterstitialManager);

void InterstitialManager::Awake() {
    instance = this;
    Platform& platform = Platform::Current();
    platform.ads->Initialize(platform.settings.services.adAppId);
    Interstitial().eventClosed.Add(this, &InterstitialManager::OnInterstitialClosed);
    LoadInterstitial();

    AdUnit* video = Video();
    // A platform may have no rewarded video, so the interstitial is set up first and the rest is
    // skipped.
    if (!video) return;
    video->eventLoaded.Add(this, &InterstitialManager::OnVideoLoaded);
    video->eventFailedToLoad.Add(this, &InterstitialManager::OnVideoFailedToLoad);
    // Reward and closing share one handler and differ only in the value passed on.
    video->eventRewarded.Add(this, [this] { OnVideoEnded(true); });
    video->eventClosed.Add(this, [this] { OnVideoEnded(false); });
    LoadVideo();
}

bool InterstitialManager::IsLoaded() const {
    return Interstitial().IsLoaded();
}

void InterstitialManager::ShowAd(std::function<void()> callback) {
    if (IsLoaded()) {
        callback_ = std::move(callback);
        Interstitial().Show();
    } else if (callback) {
        // With no ad loaded the callback runs within this call, and callback_ keeps its earlier
        // value.
        callback();
    }
}

void InterstitialManager::ShowRewardAd(std::function<void(bool)> callback) {
    AdUnit* video = Video();
    // Without a video unit the reward is given at once.
    if (!video) return callback(true);
    rewardCallback_ = std::move(callback);
    if (video->IsLoaded()) return video->Show();
    LoadVideo();
    // The video then shows itself from OnVideoLoaded, or OnVideoFailedToLoad grants the reward.
    showRewardAdAfterLoad_ = true;
}

// The callbacks below run as copies, because one may ask for the next ad and so replace itself.

void InterstitialManager::OnInterstitialClosed() {
    LoadInterstitial();
    if (const auto callback = callback_) callback();
}

void InterstitialManager::OnVideoLoaded() {
    // Reading the flag also clears it, so one request shows one video and a load made in advance
    // shows none.
    if (std::exchange(showRewardAdAfterLoad_, false)) Video()->Show();
}

void InterstitialManager::OnVideoFailedToLoad() {
    // A failed load that nobody waits for stays silent; otherwise a callback from an earlier video
    // would pay again.
    if (!std::exchange(showRewardAdAfterLoad_, false)) return;
    if (const auto callback = rewardCallback_) callback(true);
}

void InterstitialManager::OnVideoEnded(bool rewarded) {
    LoadVideo();
    // Cleared before the callback, which may call ShowRewardAd and set it anew.
    showRewardAdAfterLoad_ = false;
    if (const auto callback = rewardCallback_) callback(rewarded);
}

}  // namespace lantern
