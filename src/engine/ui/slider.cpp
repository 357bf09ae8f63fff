/*
 * Turns a press or drag into a value between the limits, and the value into a fill and a handle
 * position. Arrange only reads the value; changes go through SetValue, which raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float wanted) {
    if (wholeNumbers) wanted = std::round(wanted);
    // Written so that NaN, which fails the comparison, becomes minValue.
    wanted = wanted > minValue ? std::min(wanted, maxValue) : minValue;
    if (std::exchange(value, wanted) != wanted) onValueChanged.Raise(value);
}

void Slider::Arrange() {
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = share;
    if (!handle) return;
    handle->pivot = Vec2(0.5F);
    handle->anchor = {{share, 0.5F}, {share, 0.5F}};
}

void Slider::OnPress(Vec2 point) {
    // The handle's anchors are shares of its parent, so the press is measured there too.
    const GameObject& track = handle ? *handle->Owner().Parent() : Owner();
    const Rect area = AreaOf(track);
    SetValue(Lerp(minValue, maxValue, (track.ToLocal({point, 0}).x - area.min.x) / area.Size().x));
}

}  // namespace lantern
