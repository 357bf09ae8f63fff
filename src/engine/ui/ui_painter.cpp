/*
 * Turns the scene's interface into quads, either to draw them or to rehearse the drawing. Drawing
 * and foresight both go through one gathering walk and differ just in the kind of batch that
 * receives the quads, so a rehearsal meets the same elements in the same order as long as the
 * scene stays unchanged. The walk takes the arranged nodes from the UI tree, splits them at the
 * first canvas of order zero or above, and puts the text meshes between the two halves.
 */
#include "engine/ui/ui_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_tree.h"

namespace lantern {

void UiPainter::Draw(const Underlay* underlay) {
    const Vec2 size = Screen::Current().Size();
    batch_.Begin(glm::ortho(0.0F, size.x, 0.0F, size.y), underlay);
    Gather(batch_);
    batch_.End();
}

// No GL is issued, but the walk still rearranges the layout of the live canvases, so the scene
// must not be changed by others meanwhile.
QuadBatch::Foresight UiPainter::Foresee() {
    QuadBatch rehearsal{QuadBatch::Rehearsal{}};
    Gather(rehearsal);
    return rehearsal.TakeForesight();
}

void UiPainter::Gather(QuadBatch& batch) {
    // Canvases of a negative order belong to the world, as the bars that follow its characters do: the text meshes
    // go over them, and every other canvas over the text meshes.
    const std::vector<UiNode> nodes = ShownUiNodes();
    // Canvas orders are read from parentless nodes alone, so the cut falls on a root and never
    // inside a canvas. It relies on the nodes coming in ascending order; with no such root, every
    // canvas goes under the text.
    const auto inWorld = std::ranges::find_if(nodes, [](const UiNode& node) {
        const auto* canvas = node.object->Parent() ? nullptr : node.object->GetComponent<Canvas>().Get();
        return canvas && canvas->order >= 0;
    });
    GatherCanvases(batch, {nodes.begin(), inWorld});
    // The last canvas's mask would otherwise still cut the text meshes.
    batch.Clip(std::nullopt);
    GatherTextMeshes(batch);
    GatherCanvases(batch, {inWorld, nodes.end()});
}

void UiPainter::GatherTextMeshes(QuadBatch& batch) {
    for (const auto& camera : Camera::All()) {
        std::vector<std::pair<Vec3, const TextMesh*>> shown;
        for (const TextMesh* text : Running<TextMesh>()) {
            if (camera->Shows(text->Owner()))
                shown.emplace_back(camera->WorldToScreenPoint(text->Owner().Position()), text);
        }
        // Far texts go first so that nearer ones cover them; the stable sort keeps equal depths
        // from swapping between frames.
        std::ranges::stable_sort(shown, std::greater(), [](const auto& entry) { return entry.first.z; });
        for (const auto& [point, text] : shown) {
            if (point.z < 0) continue;
            // The distance on screen to a point one `kUp` along the camera's own up axis gives the
            // text its size there: 300 and 340 make 40.
            const Vec3 above = camera->WorldToScreenPoint(text->Owner().Position() + camera->Owner().Rotation() * kUp);
            text->Draw(batch, point, above.y - point.y);
        }
    }
}

void UiPainter::GatherCanvases(QuadBatch& batch, std::span<const UiNode> nodes) {
    const Screen& screen = Screen::Current();
    std::optional<Rect> scissor;
    // Set at each root and kept for the nodes below it, so it must be updated before a node can be
    // skipped: 2 pixels per unit and a root scaled by 1.5 give 3.
    float pixelsPerUnit = 1;
    for (const UiNode& node : nodes) {
        // Pictures are rasterised for the canvas's scale, not for that of an object which pops or pulses.
        if (!node.object->Parent()) pixelsPerUnit = screen.PixelsPerUnit() * node.object->LocalScale().x;
        if (node.tint.a <= 0 || node.clip.IsEmpty()) continue;
        const Rect area = AreaOf(*node.object);
        // An object with an empty rectangle is not culled by it, since its elements may still draw
        // something.
        if (!area.IsEmpty() && node.VisibleRect().IsEmpty()) continue;

        // The batch is told of a clip only when it changes; the empty optional makes the first
        // drawn node set one.
        if (scissor != node.clip) {
            scissor = node.clip;
            batch.Clip(PixelBox{glm::ivec2(glm::round(node.clip.min * screen.PixelsPerUnit())),
                                glm::ivec2(glm::round(node.clip.max * screen.PixelsPerUnit()))});
        }
        node.object->ForEach<UiElement>([&](const UiElement& element) {
            if (element.Enabled()) element.Draw({batch, node.world, area, node.tint, pixelsPerUnit});
        });
    }
}

}  // namespace lantern
