#pragma once

#include "engine/core/math.h"
#include "engine/ui/markup.h"

namespace lantern {

class QuadBatch;

/// A text broken into lines. Lines break at spaces, or anywhere inside a word that is too long.
class TextLayout {
public:
    struct Style {
        float fontSize = 20;
        bool bold = false;
        /// From baseline to baseline, in font sizes.
        float lineSpacing = 1.3F;
        float wrapWidth = kInfinity;

        bool operator==(const Style&) const = default;
    };

    struct Look {
        Color color;
        Color outline = kClear;
        /// Applies to coloured stretches and to the outline too.
        Color tint;
        /// Glyphs are rasterised for this many pixels to a unit.
        float pixelsPerUnit = 1;
    };

    TextLayout() = default;
    TextLayout(std::string_view markup, const Style& style);

    Vec2 Size() const { return size_; }
    int LineCount() const { return static_cast<int>(lineWidths_.size()); }

    /// `align` places it in `area`: (0, 1) is the top left and (0.5, 0.5) the centre.
    void Draw(QuadBatch& batch, const Mat4& transform, const Rect& area, Vec2 align, const Look& look) const;

private:
    struct Placed {
        Letter letter;
        int line;
        float x;
    };

    Style style_;
    std::vector<Placed> letters_;
    std::vector<float> lineWidths_;
    Vec2 size_;
};

}  // namespace lantern
