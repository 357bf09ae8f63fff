#pragma once

#include "engine/core/math.h"

namespace lantern {

/// The size of the picture. The game lays itself out and reads the pointer in units of `Size()`; the
/// picture is drawn at the window's own pixel size, so it stays sharp however the two differ.
struct Screen {
    /// The window in pixels, kept up to date by the platform.
    glm::ivec2 pixels{1280, 720};
    /// The game's choice. The window shows all of it, and more where its shape differs.
    glm::ivec2 resolution{1280, 720};
    float dpi = 96;

    /// The current scene's screen.
    static Screen& Current();

    float PixelsPerUnit() const {
        const Vec2 ratio = Vec2(pixels) / Vec2(resolution);
        return std::min(ratio.x, ratio.y);
    }
    Vec2 Size() const { return Vec2(pixels) / PixelsPerUnit(); }
    float AspectRatio() const { return static_cast<float>(pixels.x) / static_cast<float>(pixels.y); }
};

}  // namespace lantern
