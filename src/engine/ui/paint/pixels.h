#pragma once

#include <SDL_surface.h>

#include "engine/render/bitmap.h"

namespace lantern {

/// Copies and frees a surface that SDL just made. None is SDL's way to fail, and throws its error.
Bitmap TakeSurface(SDL_Surface* made);

/// Where a pixel's four bytes start in `Bitmap::bytes`.
inline std::size_t PixelIndex(const Bitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

}  // namespace lantern
