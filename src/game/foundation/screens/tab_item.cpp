/*
 * Swaps a tab's picture and shows or hides its linked panel. Activating ends with an event that
 * carries the tab, through which a group can deactivate the others.
 */
#include "game/foundation/screens/tab_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lantern {

REGISTER_COMPONENT(TabItem);

void TabItem::Awake() {
    button->onClick.Add(this, &TabItem::Activate);
}

void TabItem::Activate() {
    if (spriteActivate) image->sprite = spriteActivate;
    if (linkedObject) linkedObject->SetActive(true);
    eventActivate.Raise(*this);
}

void TabItem::Deactivate(const Ref<GameObject>& exceptLinkedObject) {
    if (spriteDeactivate) image->sprite = spriteDeactivate;
    // Tabs may share a panel, which must stay open when one of them takes over from another.
    if (linkedObject && linkedObject != exceptLinkedObject) linkedObject->SetActive(false);
}

bool TabItem::IsActivated() const {
    return image->sprite == spriteActivate;
}

}  // namespace lantern
