/*
 * Reads the clock from the current scene at each call, so the values change with the scene.
 */
#include "engine/scene/game_time.h"

#include "engine/scene/scene.h"

namespace lantern {

float Time::Delta() {
    return Scene::Current().delta_;
}
float Time::UnscaledDelta() {
    return Scene::Current().unscaledDelta_;
}
double Time::Now() {
    return Scene::Current().now_;
}
double Time::UnscaledNow() {
    return Scene::Current().unscaledNow_;
}
long Time::FrameCount() {
    return Scene::Current().frameCount_;
}
float Time::Scale() {
    return Scene::Current().scale_;
}

void Time::SetScale(float scale) {
    // Zero, negative and NaN scales all become 0; larger ones stop at kMaxScale.
    Scene::Current().scale_ = scale > 0 ? std::min(scale, kMaxScale) : 0;
}

}  // namespace lantern
