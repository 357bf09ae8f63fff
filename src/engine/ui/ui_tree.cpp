/*
 * Flattens the canvases into a list of nodes in drawing order and finds what a touch hits. Each
 * canvas is first arranged from the leaves up, then walked from the root down, handing matrix,
 * clip, tint and touchability to the children. Touches read the same list backwards, so what is
 * drawn last is reached first.
 */
#include "engine/ui/ui_tree.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(CanvasGroup);

namespace {

// `node` is a copy that the object's own elements narrow before it is stored, so they affect the
// object as well as its children. Nested alphas of 0.5 and 0.5 leave 0.25, and touchability once
// lost does not return further down.
void Collect(UiNode node, std::vector<UiNode>& nodes) {
    node.object->ForEach<UiElement>([&](const UiElement& element) {
        if (!element.Enabled()) return;
        node.tint = node.tint * element.Tint();
        node.touchable = node.touchable && !element.IgnoresTouches();
        if (element.Clips()) node.clip = node.VisibleRect();
    });
    nodes.push_back(node);
    for (const auto& child : node.object->ChildList()) {
        if (child->ActiveSelf())
            Collect({child.get(), node.world * child->LocalMatrix(), node.clip, node.tint, node.touchable}, nodes);
    }
}

}  // namespace

// The upright box around the four transformed corners, so a turned mask clips to its bounding box:
// a square of 100 turned by 45 degrees takes up about 141 each way.
Rect UiNode::VisibleRect() const {
    const Rect area = AreaOf(*object);
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 point(world * glm::vec4(area.At(Vec2(corner % 2, corner / 2)), 0, 1));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds.Intersect(clip);
}

// Children come first, so that a parent arranges itself around sizes that are already settled.
void RebuildLayout(GameObject& root) {
    for (const auto& child : root.ChildList()) {
        if (child->ActiveSelf()) RebuildLayout(*child);
    }
    root.ForEach<UiElement>([](UiElement& element) {
        if (element.Enabled()) element.Arrange();
    });
}

std::vector<UiNode> ShownUiNodes() {
    std::vector<UiNode> nodes;
    for (const Canvas* canvas : Canvas::AllRunning()) {
        GameObject& root = canvas->Owner();
        RebuildLayout(root);
        // Matrices are read here, so the layout must be rebuilt before.
        Collect({&root, root.WorldMatrix(), {Vec2(0), Screen::Current().Size()}, kWhite, true}, nodes);
    }
    return nodes;
}

// A node that catches touches but is barred from them lets the search go on to what lies beneath.
// Tint plays no part, so a fully transparent object can still be hit.
Ref<GameObject> HitTest(Vec2 point) {
    const auto nodes = ShownUiNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        bool catches = false;
        node->object->ForEach<UiElement>(
            [&](const UiElement& element) { catches |= element.Enabled() && element.CatchesTouches(); });
        if (catches && node->touchable && node->VisibleRect().Contains(point)) return node->object;
    }
    return nullptr;
}

}  // namespace lantern
