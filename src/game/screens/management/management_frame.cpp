/*
 * Closes the frame through the roster: it looks for the activated cell among the buttons and
 * deactivates it, stopping at the first one found.
 */
#include "game/screens/management/management_frame.h"

#include "engine/scene/scene.h"
#include "game/screens/roster/character_button.h"

namespace lantern {

REGISTER_COMPONENT(ManagementFrame);

void ManagementFrame::Awake() {
    charactersButtonParent = Scene::Current().Find("CanvasOverlay/UI/CharactersFrame/Viewport/Content");
}

void ManagementFrame::OnClickClose() {
    for (const auto& child : charactersButtonParent->Children()) {
        const auto cell = child->GetComponent<CharacterButton>();
        if (cell->IsActivated()) return cell->DeactivateNull();
    }
}

}  // namespace lantern
