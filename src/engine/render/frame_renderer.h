#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace lantern {

/// Draws the current scene: its cameras in order, then its interface. It owns everything that lives on
/// the graphics card, so a GL ES 3 context must be current for as long as it exists.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Draws at `Screen::pixels` into the bound framebuffer, which needs a depth buffer.
    void Draw();
    /// Draws the same picture off screen and hands it back.
    Bitmap Capture();

private:
    struct Painters;
    std::unique_ptr<Painters> painters_;
};

}  // namespace lantern
