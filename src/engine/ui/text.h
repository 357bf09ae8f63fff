#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_element.h"

namespace lantern {

/// Text with colour markup in its object's rectangle. Text that would not fit is drawn smaller.
class Text : public UiElement {
public:
    /// Which side of the rectangle follows the text, for layouts and scrolling.
    MEMBER_ENUM(Fit, None, Width, Height);

    std::string text;
    Color color;
    float fontSize = 20;
    bool bold = true;
    Anchor align;
    bool wrap = false;
    float lineSpacing = 1.3F;
    Color outline = kClear;
    Fit fit = Fit::None;
    FIELDS(Text, UiElement, text, color, fontSize, bold, align, wrap, lineSpacing, outline, fit)

    /// The lines as they are drawn now.
    const TextLayout& Lines() const;

    void Draw(const Brush& brush) const override;
    void Arrange() override;

private:
    // What `lines_` was made from.
    mutable std::string laidOutText_;
    mutable TextLayout::Style laidOutStyle_{.fontSize = 0};
    mutable Vec2 laidOutRoom_;
    mutable TextLayout lines_;
};

}  // namespace lantern
