#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace lantern {

/// The game's Korean typeface in one weight. Lengths are in ems unless they say pixels.
class Font {
public:
    /// One character's picture, and where its top left corner lies from the pen on the baseline (y up).
    struct Glyph {
        Bitmap bitmap;
        Vec2 corner;
    };

    /// Where the baseline lies below the middle of a line, so that Hangul looks centred.
    static constexpr float kBaselineDrop = 0.35F;

    static Font& Get(bool bold);
    ~Font();

    float Advance(char32_t character);
    /// With an `outline`, in pixels, it is the stroke around the character.
    Glyph Rasterise(char32_t character, int pixelSize, int outline);

private:
    class Face;

    explicit Font(bool bold);
    /// The first face that has the character, which becomes "?" if none does.
    Face& FaceFor(char32_t& character);

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace lantern
