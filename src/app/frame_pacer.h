#pragma once

#include <chrono>

namespace lantern {

/// Keeps frames to a steady beat. A quick frame waits for its turn, and a slow one takes from the wait of the frames
/// after it, so that the rate holds while the work of a frame varies about the beat. A frame that ends more than a
/// beat behind its turn starts the beat afresh, rather than having the frames after it hurry.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame is to begin, given when this one ended and the beat from now on.
    Clock::time_point Next(Clock::time_point ended, Clock::duration beat);

private:
    /// When this frame was to begin; none before the first.
    Clock::time_point turn_{};
    bool started_ = false;
};

}  // namespace lantern
