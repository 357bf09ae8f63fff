/*
 * Copies an SDL surface into a tightly packed RGBA bitmap.
 */
#include "engine/ui/paint/pixels.h"

#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace lantern {

Bitmap TakeSurface(SDL_Surface* made) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Owned from the start, so the surface is also freed when a failed conversion throws.
    const Surface source(made, SDL_FreeSurface);
    const Surface rgba(made ? SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) throw Error(std::string(SDL_GetError()));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row, since SDL may pad rows: pitch can exceed the width times 4.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.bytes[PixelIndex(bitmap, 0, y)], row, PixelIndex(bitmap, 0, 1));
    }
    return bitmap;
}

}  // namespace lantern
