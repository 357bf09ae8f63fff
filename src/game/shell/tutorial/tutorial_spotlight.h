#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

class RectTransform;
struct TutorialElement;

/// The tutorial's marker. It keeps itself around the step's element, the seat over that element's own parent and the
/// hint out of their way, also while a popup grows or the window changes shape.
class TutorialSpotlight : public Component {
public:
    /// Holds the lifted element, which therefore keeps its anchors and its place.
    Ref<RectTransform> seat;
    Ref<RectTransform> hint;
    /// The hint takes the place in the half of the screen where the element is not.
    Ref<GameObject> upperPlace;
    Ref<GameObject> lowerPlace;
    /// One of them points at the element, from the side that has more room.
    Ref<GameObject> arrowAbove;
    Ref<GameObject> arrowBelow;
    FIELDS(TutorialSpotlight, Component, seat, hint, upperPlace, lowerPlace, arrowAbove, arrowBelow)

    /// The lifted element can no longer be pressed, as when the back key has closed its frame.
    Event<> eventElementLost;

    /// `step` must outlive the marker's showing.
    void Follow(const TutorialElement& step);

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Place() const;

    const TutorialElement* step_ = nullptr;
};

}  // namespace lantern
