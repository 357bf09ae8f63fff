#pragma once

#include "engine/scene/component.h"

namespace lantern {

class RectTransform;

/// A progress bar whose sliced picture keeps its size, while a mask over it narrows by the unfilled part.
class SlicedProgressBar : public Component {
public:
    MEMBER_ENUM(Type, ToRight, ToLeft);

    Type type = Type::ToRight;
    Ref<RectTransform> image;
    /// Stretches along x, with its pivot at the left.
    Ref<RectTransform> mask;
    /// 0 to 1.
    float fillAmount = 0;
    FIELDS(SlicedProgressBar, Component, type, image, mask, fillAmount)

    void Init();

protected:
    void Awake() override { Init(); }
    void LateUpdate() override;

private:
    void ApplyFill(float fill);

    float _fillAmount = 0;
    float width = 0;
    bool init = false;
};

}  // namespace lantern
