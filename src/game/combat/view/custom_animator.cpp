/*
 * Cross-fades to a clip for each event, with "Dead" as a latch that blocks further clips.
 */
#include "game/combat/view/custom_animator.h"

#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"

namespace lantern {

REGISTER_COMPONENT(CustomAnimator);

void CustomAnimator::PlayAnimation(const std::string& clip) {
    constexpr float kFadeSeconds = 0.01F;
    if (currentAniName == "Dead") return;
    animation->CrossFade(clip, kFadeSeconds);
    currentAniName = clip;
    if (shadow) shadow->SetEnabled(clip != "Dead");
}

void CustomAnimator::OnResurrect() {
    // Cleared first, or PlayAnimation would still see "Dead" and ignore the call.
    currentAniName.clear();
    PlayAnimation("Wait");
}

}  // namespace lantern
