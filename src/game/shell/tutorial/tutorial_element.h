#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace lantern {

class Button;
class GameObject;
class Layout;

/// One step of the tutorial: what to press and the hint beside it. It knows where its element belongs, so that the
/// element can be lifted over the covering panel and put back.
struct TutorialElement {
    /// A button, or an object that holds one.
    Ref<GameObject> element;
    /// May be empty.
    std::string tutorialStr;
    RECORD(TutorialElement, element, tutorialStr)

    Ref<GameObject> oriParent;
    int oriIdx = 0;
    Ref<Button> elementButton;
    /// Switched off while the element is away, so that its siblings keep their places.
    Ref<Layout> parentGridLayoutGroup;

    void Init();

    /// Scrolls the list that holds it, if any does, back to the start: steps only point at first cells.
    void Reveal() const;
    /// Whether some of it lies inside the screen and its masks.
    bool IsOnScreen() const;
    /// Whether its button answers and the screen that it belongs to is open, lifted or not.
    bool CanBePressed() const;

    /// `seat` must lie exactly over the element's own parent.
    void LiftTo(const Ref<GameObject>& seat) const;
    void PutBack() const;
};

}  // namespace lantern
