#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text_layout.h"

namespace lantern {

/// Text centred on a place in the world. It faces the cameras that show its layer, over all that they draw.
class TextMesh : public Component {
public:
    std::string text;
    Color color;
    /// In world units.
    float fontSize = 24;
    Color outline = kClear;
    FIELDS(TextMesh, Component, text, color, fontSize, outline)

    /// At a screen point where one world unit is `screenUnits` long.
    void Draw(QuadBatch& batch, Vec2 point, float screenUnits) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
