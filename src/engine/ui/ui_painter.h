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
    /// With an underlay, the parts of the interface over it that nothing else was drawn under are kept with it, and
    /// the colours that the frame owes it are copied in.
    void Draw(const Underlay* underlay = nullptr);
    /// Draws nothing with every program that `Draw` draws with, over a target of `size` pixels.
    void Prepare(glm::ivec2 size) { batch_.Prepare(size); }

    /// Rasterises the pictures and glyphs that the scene's interface shows as it stands, with no GL, so that it can
    /// be done while the context is busy on another thread.
    static QuadBatch::Foresight Foresee();
    /// The next `Draw` takes these rather than rasterising them again.
    void Expect(QuadBatch::Foresight pictures) { batch_.Expect(std::move(pictures)); }

private:
    /// Hands every quad of the interface to `batch`, in the order in which they are drawn.
    static void Gather(QuadBatch& batch);
    static void GatherTextMeshes(QuadBatch& batch);
    static void GatherCanvases(QuadBatch& batch, std::span<const UiNode> nodes);

    QuadBatch batch_;
};

}  // namespace lantern
