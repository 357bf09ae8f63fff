#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lantern {

class QuadBatch;

/// Base of the components that draw, arrange or catch touches on a canvas. A disabled one does none of it.
class UiElement : public Component {
public:
    struct Brush {
        QuadBatch& batch;
        /// From the object's coordinates to the screen's.
        const Mat4& world;
        Rect area;
        Color tint;
        float pixelsPerUnit;
    };

    FIELDS(UiElement, Component)

    virtual void Draw(const Brush&) const {}
    /// Brings rectangles up to date before a picture or a touch. Children are arranged before parents.
    virtual void Arrange() {}
    /// Multiplies the colours of its object and of everything below.
    virtual Color Tint() const { return kWhite; }
    /// Whether its object and everything below show only inside its rectangle.
    virtual bool Clips() const { return false; }
    /// Whether a touch in its rectangle stops here.
    virtual bool CatchesTouches() const { return false; }
    /// Whether touches pass through its object and everything below.
    virtual bool IgnoresTouches() const { return false; }
};

/// Cuts off whatever its children show outside its rectangle.
class Mask : public UiElement {
public:
    FIELDS(Mask, UiElement)

    bool Clips() const override { return true; }
};

/// Fades its object together with everything below.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool touchable = true;
    FIELDS(CanvasGroup, UiElement, alpha, touchable)

    Color Tint() const override { return kWhite.WithAlpha(alpha); }
    bool IgnoresTouches() const override { return !touchable; }
};

}  // namespace lantern
