#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace lantern {

class Image;
class RectTransform;

/// A value set by dragging from left to right. It fires whenever that changes, also when code sets it.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    /// Travels along its parent's rectangle.
    Ref<RectTransform> handle;
    FIELDS(Slider, Control, minValue, maxValue, wholeNumbers, fill, handle, value)

    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float wanted);

    void Arrange() override;

protected:
    void OnPress(Vec2 point) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2, Vec2 to) override { OnPress(to); }

private:
    float value = 0;
};

}  // namespace lantern
