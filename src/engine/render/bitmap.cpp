/*
 * Reads and writes pixels as colours from 0 to 1 over a flat byte array. `At` and `Set` both go
 * through `OffsetOf`, which checks the bounds, and `Halved` is built on the two. `SavePng` hands
 * the same bytes to SDL without converting them.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/error.h"

namespace lantern {
namespace {

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw Error("({}, {}) is outside the picture", x, y);
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), bytes(std::size_t{4} * width * height) {}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *pixel++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    }
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: a width of 5 becomes 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Weighted by opacity, or the colour of empty pixels would fringe the edges.
            Color sum = kClear;
            for (int corner = 0; corner < 4; ++corner) {
                const Color pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                sum = sum + pixel.WithAlpha(1) * pixel.a;
            }
            // One opaque red pixel and three empty ones give full red at opacity 0.25. When all
            // four are empty, the test avoids dividing by zero and the pixel stays transparent
            // black.
            if (sum.a > 0) half.Set(x, y, (sum * (1 / sum.a)).WithAlpha(sum.a / 4));
        }
    }
    return half;
}

void Bitmap::SavePng(const std::string& path) const {
    // Made absolute first, so that a bare file name has a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The surface borrows `bytes` instead of copying them, so it must not outlive the bitmap.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("cannot write {}: {}", path, SDL_GetError());
}

}  // namespace lantern
