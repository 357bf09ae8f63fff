#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace lantern {

/// Repeatable randomness for looks. It is apart from the game's random source, so drawing never changes a fight.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    /// From 0 up to 1.
    float Share() {
        std::uint32_t bits = state_ = state_ * 747796405U + 2891336453U;
        bits = (bits ^ bits >> 16) * 0x7feb352dU;
        bits = (bits ^ bits >> 15) * 0x846ca68bU;
        return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
    }
    /// From -1 up to 1.
    float Signed() { return 2 * Share() - 1; }
    float Between(Vec2 range) { return Lerp(range.x, range.y, Share()); }

    /// A unit vector within `degrees` of the forward axis.
    Vec3 Direction(float degrees = 180) {
        const float ahead = Lerp(1.0F, std::cos(degrees * kDegreesToRadians), Share());
        const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0F));
        const float angle = 2 * kPi * Share();
        return {aside * std::cos(angle), aside * std::sin(angle), ahead};
    }

private:
    std::uint32_t state_;
};

}  // namespace lantern
