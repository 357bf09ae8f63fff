#pragma once

#include <array>
#include <string>
#include <vector>

#include "sound/voice.h"

namespace lantern {

/// The left and the right channel at `kSampleRate`.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score. The same score always gives the same samples, and the loudest is the score's `peak`.
Stereo Synthesise(const Score& score);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Stereo& sound);

}  // namespace lantern
