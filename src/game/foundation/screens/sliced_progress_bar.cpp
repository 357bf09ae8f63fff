#include "game/foundation/screens/sliced_progress_bar.h"

#include "engine/ui/rect_transform.h"

namespace lantern {

REGISTER_COMPONENT(SlicedProgressBar);

void SlicedProgressBar::Init() {
    if (std::exchange(init, true)) return;
    width = image->size.x;
    if (type == Type::ToLeft) mask->size = {0, image->size.y};
    ApplyFill(0);
}

void SlicedProgressBar::LateUpdate() {
    Init();
    if (fillAmount != _fillAmount) ApplyFill(fillAmount);
}

void SlicedProgressBar::ApplyFill(float fill) {
    // Just short of the whole width, so that an empty bar's mask keeps an area.
    constexpr float kAlmostAll = 0.9999F;
    _fillAmount = fill;
    const float hidden = kAlmostAll * (width * (1 - fill));
    if (type == Type::ToLeft) {
        mask->SetOffsetMin({hidden, mask->OffsetMin().y});
    } else {
        mask->size = {-hidden, image->size.y};
    }
}

}  // namespace lantern
