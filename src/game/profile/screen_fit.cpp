/*
 * Fits render resolution and camera to the screen's aspect ratio. Apply reads the ratio, takes the
 * resolution from ResolutionFor, then sets the field of view.
 */
#include "game/profile/screen_fit.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"

namespace lantern {
namespace {

constexpr float kWidth = 1280;
constexpr float kHeight = 720;
constexpr float kReferenceRatio = kWidth / kHeight;

int RoundHalfToEven(float value) {
    return SaturateTo<int>(std::nearbyint(value));
}

}  // namespace

REGISTER_COMPONENT(ScreenFit);

glm::ivec2 ResolutionFor(float aspectRatio) {
    // Nearly 16:9 counts as exact; otherwise one side grows: ratio 2 gives 1440 by 720.
    if (std::abs(aspectRatio - kReferenceRatio) < 0.01F) return {kWidth, kHeight};
    if (aspectRatio > kReferenceRatio) return {RoundHalfToEven(aspectRatio * kHeight), kHeight};
    return {kWidth, RoundHalfToEven(kWidth / aspectRatio)};
}

void ScreenFit::Apply() const {
    Screen& screen = Screen::Current();
    const float ratio = screen.AspectRatio();
    screen.resolution = ResolutionFor(ratio);
    // At 4:3 the factor is 1.33, so 60 becomes 80, capped at y.
    GetComponent<Camera>()->fieldOfView =
        std::clamp(fieldOfView.x / ratio * kReferenceRatio, fieldOfView.x, fieldOfView.y);
}

}  // namespace lantern
