#include "game/foundation/screens/tab_view.h"

#include "engine/ui/button.h"

namespace lantern {

REGISTER_COMPONENT(TabView);

void TabView::Awake() {
    // Each panel wakes once now, so that it is set up before it is first opened.
    for (const auto& view : views) {
        view->SetActive(true);
        view->SetActive(false);
    }
    views[0]->Parent()->SetActive(false);
    for (int idx = 0; idx < numItems; ++idx) buttons[idx]->onClick.Add(this, [this, idx] { SetCurrent(idx); });
}

void TabView::SetCurrent(int idx) {
    const bool opens = idx != currentIdx;
    views[0]->Parent()->SetActive(opens);
    if (currentIdx >= 0) views.at(currentIdx)->SetActive(false);
    currentIdx = opens ? idx : -1;
    if (opens) views.at(idx)->SetActive(true);
}

}  // namespace lantern
