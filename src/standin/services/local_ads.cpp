/*
 * Plays ads as timed sheets and turns their answers into the ad unit's events. `Load` must come
 * before each `Show`, which uses up the loaded ad.
 */
#include "standin/services/local_ads.h"

#include "engine/scene/scene.h"
#include "standin/services/sheet.h"

namespace lantern::standin {

void LocalAdUnit::Load(const std::string& /*unitId*/, const std::vector<std::string>& /*testDevices*/) {
    // Posted, so that the event is not raised inside the caller's own `Load`.
    Scene::Current().Post([this] {
        loaded_ = true;
        eventLoaded.Raise();
    });
}

void LocalAdUnit::Show() {
    loaded_ = false;
    if (kind_ == Kind::Interstitial) {
        // It ends by itself, so that it never stops a game that was left to run.
        Sheet::Show({.title = "테스트 광고",
                     .body = "전면 광고가 나올 자리입니다.\n잠시 후 자동으로 닫힙니다.",
                     .cancel = "광고 닫기",
                     .seconds = 3,
                     .endsByItself = true,
                     .onAnswer = [this](bool) { eventClosed.Raise(); }});
        return;
    }
    Sheet::Show({.title = "테스트 동영상 광고",
                 .body = "동영상 광고가 나올 자리입니다.\n끝까지 보면 보상을 받을 수 있습니다.",
                 .confirm = "보상 받기",
                 .cancel = "건너뛰기",
                 .seconds = 5,
                 .onAnswer = [this](bool watched) {
                     // The reward comes before the close, so a listener to the close already knows
                     // of it. Skipping raises only the close.
                     if (watched) eventRewarded.Raise();
                     eventClosed.Raise();
                 }});
}

}  // namespace lantern::standin
