/*
 * Sets each frame's turn one beat after the last turn, not after the last frame's end, so small
 * delays do not add up.
 */
#include "app/frame_pacer.h"

namespace lantern {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point ended, Clock::duration beat) {
    turn_ = started_ ? turn_ + beat : ended;
    started_ = true;
    // With a beat of 16 ms and a turn at 100, a frame that ends at 110 waits until 116, and one
    // that ends at 125 starts the next at once with the turn still 116; one that ends at 140 moves
    // the turn to 140.
    if (ended - turn_ > beat) turn_ = ended;
    return turn_;
}

}  // namespace lantern
