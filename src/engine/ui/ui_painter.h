#pragma once

#include <span>

#include "engine/ui/paint/quad_batch.h"
#include "engine/ui/ui_tree.h"

namespace lantern {

/// Draws the current scene's canvases of a negative order, its text meshes and then its other canvases over the
/// bound framebuffer.
/// A GL context must be current for as long as it lives.
class UiPainter {
public:
    /// With an underlay, the parts of the interface over it that nothing else was drawn under are kept with it.
    void Draw(const Underlay* underlay = nullptr);
    /// Draws nothing with every program that `Draw` draws with, over a target of `size` pixels.
    void Prepare(glm::ivec2 size) { batch_.Prepare(size); }

private:
    void DrawTextMeshes();
    void DrawCanvases(std::span<const UiNode> nodes);

    QuadBatch batch_;
};

}  // namespace lantern
