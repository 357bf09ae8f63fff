#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Canvas;
class Image;
class RectTransform;

/// A character's life bar. It is made as a child of the character, moves itself to the in-game canvas, and
/// from there rides above the character for as long as that lives.
class GaugeBar : public Component {
public:
    /// In the world. The character's child "GaugeOffSet", if it has one, replaces it.
    Vec3 offSet;
    Ref<Image> imageFill;
    FIELDS(GaugeBar, Component, offSet, imageFill)

protected:
    void Awake() override;
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    /// Whether the bar already stands where `point` puts it. On a top-level canvas, where a screen point lands
    /// depends only on the screen and the canvas; placing it costs about twice what finding the point does, and
    /// in most frames the point is the one before, as the character stands and strikes under a camera that stays.
    bool StandsAt(Vec2 point) const;
    /// Notes what the bar was placed from, if it lies on such a canvas.
    void Remember(Vec2 point);

    Ref<GameObject> character_;
    Ref<RectTransform> rect_;
    /// The top-level canvas that it was last placed on.
    Ref<Canvas> canvas_;
    /// What it was last placed from, valid while `placed_` holds.
    bool placed_ = false;
    Vec2 point_{0};
    Vec2 pos_{0};
    glm::ivec2 pixels_{0};
    glm::ivec2 resolution_{0};
    Vec2 reference_{0};
    Quat canvasRotation_{};
    Vec3 canvasScale_{0};
};

}  // namespace lantern
