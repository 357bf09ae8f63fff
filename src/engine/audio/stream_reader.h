#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace lantern {

class BufferedStream;

/// The speaker's thread that reads the music from its file ahead of the device, so that neither the device's thread
/// nor a game thread waiting for the device's lock ever waits on the store. It keeps one stream's ring full: the one
/// it was last given.
///
/// A thread of its own rather than the game's frame: a phone's game thread can stall for longer than the device's
/// buffer lasts, while loading a screen or when the system takes it away.
class StreamReader {
public:
    StreamReader();
    /// Waits for a read under way to end.
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    /// Keeps this stream filled from now on, in place of the one before, which it lets go of once a read of it
    /// under way has ended; none stops reading. Never waits for a read.
    void Follow(std::shared_ptr<BufferedStream> stream);
    /// Says that samples were taken, so that there is room to fill. The device's thread calls it, so it neither
    /// waits nor allocates.
    void Wake();

private:
    void Run();

    std::mutex mutex_;
    std::shared_ptr<BufferedStream> stream_;  // under the mutex
    bool stopping_ = false;                   // under the mutex
    std::atomic<std::uint32_t> wakes_ = 0;
    std::thread thread_;
};

}  // namespace lantern
