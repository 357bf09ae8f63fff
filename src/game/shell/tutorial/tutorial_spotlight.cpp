#include "game/shell/tutorial/tutorial_spotlight.h"

#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/shell/tutorial/tutorial_element.h"

namespace lantern {
namespace {

/// Gives a rectangle with a centred pivot the place, size and scale that `other` has on the screen.
void Cover(RectTransform& rectangle, const GameObject& other) {
    GameObject& object = rectangle.Owner();
    const Rect area = AreaOf(other);
    rectangle.size = area.Size();
    object.SetLocalScale(other.WorldScale() / object.Parent()->WorldScale());
    object.SetPosition(other.ToWorld({area.At(Vec2(0.5F)), 0}));
}

}  // namespace

REGISTER_COMPONENT(TutorialSpotlight);

void TutorialSpotlight::Follow(const TutorialElement& step) {
    step_ = &step;
    // A frame that has only just opened is not arranged yet.
    RebuildLayout(*step.oriParent);
    Place();
}

void TutorialSpotlight::OnDisable() {
    hint->Owner().SetParent(lowerPlace, Keep::Local);
}

void TutorialSpotlight::LateUpdate() {
    if (!step_) return;
    const bool lifted = step_->element->Parent() != step_->oriParent;
    if (lifted && !step_->CanBePressed()) return eventElementLost.Raise();
    Place();
}

void TutorialSpotlight::Place() const {
    Cover(*seat, *step_->oriParent);
    Cover(*GetComponent<RectTransform>(), *step_->element);
    const bool low = Owner().Position().y < Screen::Current().Size().y / 2;
    arrowAbove->SetActive(low);
    arrowBelow->SetActive(!low);
    hint->Owner().SetParent(low ? upperPlace : lowerPlace, Keep::Local);
}

}  // namespace lantern
