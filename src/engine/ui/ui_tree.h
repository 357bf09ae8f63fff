#pragma once

#include <functional>

#include "engine/ui/ui_element.h"

// Walks over the canvases: what drawing, touching and the scenario runner have in common.

namespace lantern {

/// One shown object, with what it inherits from those above it.
struct UiNode {
    GameObject* object;
    Mat4 world;
    /// The part of the screen that masks leave to it.
    Rect clip;
    Color tint;
    bool touchable;

    /// The part of the screen that its rectangle takes up, after masks.
    Rect VisibleRect() const;
};

/// Arranges `root` and every active object below it now, instead of before the next picture or touch.
void RebuildLayout(GameObject& root);

/// Every active object of every canvas, freshly arranged, in drawing order.
std::vector<UiNode> ShownUiNodes();

/// The object that a touch at that screen point reaches; none when it falls through to the world.
Ref<GameObject> HitTest(Vec2 point);

}  // namespace lantern
