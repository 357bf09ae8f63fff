#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lantern {

/// The colour at `share` of the way through evenly spaced colours, of which there is at least one.
inline Color GradientAt(std::span<const Color> colors, float share) {
    const float place = std::clamp(share, 0.0F, 1.0F) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace lantern
