/*
 * Moves a step's element from its own parent to the seat and back. Init has to run first, while
 * the element is still at home, because the other methods rely on the parent, index and button
 * that it records.
 */
#include "game/shell/tutorial/tutorial_element.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"

namespace lantern {

void TutorialElement::Init() {
    oriParent = element->Parent();
    oriIdx = element->SiblingIndex();
    elementButton = element->GetComponentInChildren<Button>(Hidden::Include);
    if (const auto layout = oriParent->GetComponent<Layout>(); layout && layout->Enabled())
        parentGridLayoutGroup = layout;
}

void TutorialElement::Reveal() const {
    if (const auto list = oriParent->GetComponentInParent<ScrollView>()) list->ScrollTo(0);
}

bool TutorialElement::IsOnScreen() const {
    return std::ranges::any_of(ShownUiNodes(), [this](const UiNode& node) {
        return node.object == &*element && !node.VisibleRect().IsEmpty();
    });
}

bool TutorialElement::CanBePressed() const {
    // Asks the original parent, since a lifted element hangs under the seat and no longer follows
    // its screen.
    return oriParent->ActiveInHierarchy() && elementButton->Answers();
}

void TutorialElement::LiftTo(const Ref<GameObject>& seat) const {
    if (parentGridLayoutGroup) parentGridLayoutGroup->SetEnabled(false);
    element->SetParent(seat, Keep::Local);
}

void TutorialElement::PutBack() const {
    element->SetParent(oriParent, Keep::Local);
    // The index counts among the new siblings, so it follows the move. The layout comes back last,
    // when the order is whole again.
    element->SetSiblingIndex(oriIdx);
    if (parentGridLayoutGroup) parentGridLayoutGroup->SetEnabled(true);
}

}  // namespace lantern
