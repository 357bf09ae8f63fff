#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lantern {

class Playthrough;

/// What the game holds at one moment of a long idle run, for finding leaks.
struct IdleSample {
    /// Game hours since the watch began.
    int hour = 0;
    /// The stages that the fights of this hour ended, which shows that the stage loop goes on.
    std::size_t stagesEnded = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
    /// Subscriptions stored by all events.
    std::size_t listeners = 0;
    std::size_t routines = 0;
    std::size_t pooled = 0;
    std::size_t pooledInUse = 0;
    /// The resident memory of the game's process, and what of its heap is in use.
    std::size_t kibibytes = 0;
    std::size_t heapKibibytes = 0;
};

/// Lets the game run on with nobody touching it for so many hours of game time, and takes a sample at the end of
/// each. `each` sees every sample as it is taken. The run's logs of requests and sounds are emptied.
std::vector<IdleSample> WatchIdle(Playthrough& game, int hours, void (*each)(const IdleSample&));

/// Where the samples after the first grow beyond the first by more than the coming and going of a battle. Memory
/// counts only when `memory`, because a sanitizer's quarantine grows it on purpose.
std::vector<std::string> IdleGrowth(const std::vector<IdleSample>& samples, bool memory);

std::string IdleTableHeader();
std::string IdleTableRow(const IdleSample& sample);

}  // namespace lantern
