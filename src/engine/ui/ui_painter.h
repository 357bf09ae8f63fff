#pragma once

#include "engine/ui/paint/quad_batch.h"

namespace lantern {

/// Draws the current scene's text meshes and then its canvases over the bound framebuffer.
/// A GL context must be current for as long as it lives.
class UiPainter {
public:
    void Draw();

private:
    void DrawTextMeshes();
    void DrawCanvases();

    QuadBatch batch_;
};

}  // namespace lantern
