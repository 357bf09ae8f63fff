#pragma once

#include <cstdint>
#include <vector>

#include "sound/score.h"

namespace lantern {

constexpr int kSampleRate = 44'100;

/// The samples of one oscillator playing one note, to the end of its release. `seed` picks the noise.
std::vector<float> RenderVoice(const Oscillator& oscillator, const Note& note, std::uint32_t seed);

}  // namespace lantern
