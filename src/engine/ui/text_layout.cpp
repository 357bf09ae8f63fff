/*
 * Breaks marked-up text into lines, then draws it glyph by glyph. The constructor gives each
 * letter a line and an x from that line's start, in units; Draw adds the alignment, snaps to
 * pixels and takes glyph patches from the batch. Layout is thus independent of the place and scale
 * of drawing.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/paint/font.h"
#include "engine/ui/paint/quad_batch.h"

namespace lantern {

TextLayout::TextLayout(std::string_view markup, const Style& style) : style_(style) {
    Font& font = Font::Get(style.bold);
    float pen = 0;
    // The word being written: its first letter, where that stands, and where the word before it ended.
    std::size_t wordStart = 0;
    float wordX = 0;
    float widthBeforeWord = 0;
    // Closes a line and moves the letters from `carryFrom` on to the next, shifted left by
    // `carryX`. The width is pushed first, so LineCount() is already the new line's index.
    const auto endLine = [&](float width, std::size_t carryFrom, float carryX) {
        lineWidths_.push_back(width);
        for (std::size_t index = carryFrom; index < letters_.size(); ++index) {
            letters_[index].line = LineCount();
            letters_[index].x -= carryX;
        }
        pen -= carryX;
        wordStart = carryFrom;
        wordX = 0;
    };

    for (const Letter& letter : ParseMarkup(markup)) {
        if (letter.character == '\n') endLine(pen, letters_.size(), pen);
        if (letter.character < ' ') continue;
        const float advance = font.Advance(letter.character) * style.fontSize;
        if (letter.character == ' ') {
            // Only the first space after a word records the width, so spaces at a break do not
            // widen the line.
            if (wordStart != letters_.size()) widthBeforeWord = pen;
            wordStart = letters_.size();
            wordX = pen += advance;
            continue;
        }
        // Wrap width 100, a first word ending at 40 and a second starting at 50: a letter that
        // would end at 110 closes the line at 40 and carries the second word to x 0.
        if (pen + advance > style.wrapWidth && wordX > 0) endLine(widthBeforeWord, wordStart, wordX);
        // Still too wide, so the word itself is split. Asking for pen > 0 leaves at least one
        // letter on a line, however narrow.
        if (pen + advance > style.wrapWidth && pen > 0) endLine(pen, letters_.size(), pen);
        letters_.push_back({letter, LineCount(), pen});
        pen += advance;
    }
    lineWidths_.push_back(pen);
    // Three lines at size 20 and spacing 1.3 are 20 * (1 + 2.6) = 72 high.
    size_ = {std::ranges::max(lineWidths_),
             style.fontSize * (1 + style.lineSpacing * static_cast<float>(LineCount() - 1))};
}

void TextLayout::Draw(QuadBatch& batch, const Mat4& transform, const Rect& area, Vec2 align, const Look& look) const {
    const int pixelSize = std::clamp(SaturateTo<int>(std::round(style_.fontSize * look.pixelsPerUnit)), 4, 400);
    const float unitsPerPixel = 1 / look.pixelsPerUnit;
    const float firstBaseline =
        area.At(align).y + size_.y * (1 - align.y) - style_.fontSize * (0.5F + Font::kBaselineDrop);
    // Pens stand on whole pixels, or glyphs would blur.
    const Vec2 origin = Vec2(transform[3]) * (look.pixelsPerUnit / Length(Vec3(transform[0])));

    // All outlines go first, or a letter's outline would cover its neighbour's face.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && look.outline.a <= 0) continue;
        const int outline = outlinePass ? 1 + (pixelSize + 1) / 15 : 0;
        for (const auto& [letter, line, x] : letters_) {
            const Vec2 exact(area.At(align).x - lineWidths_[line] * align.x + x,
                             firstBaseline - static_cast<float>(line) * style_.fontSize * style_.lineSpacing);
            // Rounds with the origin added, to land on the screen's pixels, then returns to the
            // transform's coordinates.
            const Vec2 pen = glm::round(exact * look.pixelsPerUnit + origin) - origin;
            // The alpha of `look.color` is set to 1 here because it is multiplied in for every
            // glyph below; otherwise it would count twice.
            const Color own = outlinePass ? look.outline : letter.color.value_or(look.color.WithAlpha(1));
            const auto patch = batch.PatchOf(letter.character, style_.bold, pixelSize, outline);
            batch.Add(transform, {(pen + patch.bounds.min) * unitsPerPixel, (pen + patch.bounds.max) * unitsPerPixel},
                      patch, own * look.tint * kWhite.WithAlpha(look.color.a));
        }
    }
}

}  // namespace lantern
