/*
 * Averages over whole frames and unscaled time, rewriting the text about twice a second: 31 frames
 * in 0.516 s show "60 FPS".
 */
#include "game/profile/hud/fps_counter.h"

#include "engine/scene/game_time.h"
#include "engine/ui/text.h"

namespace lantern {

REGISTER_COMPONENT(FpsCounter);

void FpsCounter::Update() {
    ++frames_;
    seconds_ += Time::UnscaledDelta();
    if (seconds_ < 0.5F) return;
    GetComponent<Text>()->text = fmt::format("{:.0f} FPS", static_cast<float>(frames_) / seconds_);
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace lantern
