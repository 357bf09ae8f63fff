#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/ui_element.h"

namespace lantern {

/// A sprite, or without one a plain colour, in its object's rectangle. A sprite with a border is sliced:
/// its corners keep their size. Any other keeps its shape unless it is told to `stretch`.
class Image : public UiElement {
public:
    MEMBER_ENUM(Fill, FromLeft, FromRight, FromBottom, FromTop);

    Sprite sprite;
    Color color;
    bool stretch = false;
    /// The share of it that shows, 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;
    /// Whether it keeps touches from what lies behind it.
    bool blocks = false;
    /// For a picture that code supplies: shows nothing, instead of a plain colour, while there is no sprite.
    bool needsSprite = false;
    FIELDS(Image, UiElement, sprite, color, stretch, fillAmount, fill, blocks, needsSprite)

    void Draw(const Brush& brush) const override;
    bool CatchesTouches() const override { return blocks; }

private:
    Rect FilledPart(const Rect& area) const;
};

}  // namespace lantern
