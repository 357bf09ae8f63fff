#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Image;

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

    Ref<GameObject> character_;
};

}  // namespace lantern
