#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace lantern {

class Button;
class Image;

/// A tab button. While it is the active one it shows its lit picture and its linked panel.
class TabItem : public Component {
public:
    Ref<Image> image;
    Ref<Button> button;
    Ref<GameObject> linkedObject;
    Sprite spriteActivate;
    Sprite spriteDeactivate;
    FIELDS(TabItem, Component, image, button, linkedObject, spriteActivate, spriteDeactivate)

    Event<TabItem&> eventActivate;

    virtual void Activate();
    /// Its panel stays open when that is `exceptLinkedObject`.
    virtual void Deactivate(const Ref<GameObject>& exceptLinkedObject);
    bool IsActivated() const;

protected:
    void Awake() override;
};

}  // namespace lantern
