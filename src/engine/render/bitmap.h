#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace lantern {

/// A picture in memory: four bytes a pixel (red, green, blue, opacity; not premultiplied), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height);

    /// Counted from the top left. Throws outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Half as wide and half as high, each pixel the mean of four.
    Bitmap Halved() const;

    /// Makes the folder if need be, and throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace lantern
