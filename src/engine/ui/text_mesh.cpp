/*
 * Registers enabled texts in a running list and draws one centred on a screen point, laying it out
 * afresh at each call.
 */
#include "engine/ui/text_mesh.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/running.h"
#include "engine/scene/screen.h"

namespace lantern {

REGISTER_COMPONENT(TextMesh);

void TextMesh::OnEnable() {
    Running<TextMesh>().push_back(this);
}

void TextMesh::OnDisable() {
    StopRunning(this);
}

void TextMesh::Draw(QuadBatch& batch, Vec2 point, float screenUnits) const {
    // Finer than it needs at rest, because these texts swell as they appear.
    constexpr float kOversampling = 1.5F;
    const Vec3 scale = Owner().WorldScale() * screenUnits;
    // At a scale of zero, TextLayout::Draw would divide by the length of an empty axis.
    if (scale.x <= 0) return;
    const Mat4 transform = glm::scale(glm::translate(Mat4(1), Vec3(point, 0)), scale);
    const float pixelsPerUnit = screenUnits * Screen::Current().PixelsPerUnit() * kOversampling;
    // The empty area with a middle alignment centres the text on the transform's origin, which is
    // `point`.
    TextLayout(text, {.fontSize = fontSize, .bold = true})
        .Draw(batch, transform, {}, Vec2(0.5F), {color, outline, kWhite, pixelsPerUnit});
}

}  // namespace lantern
