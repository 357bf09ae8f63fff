#include "engine/audio/buffered_stream.h"

#include <algorithm>

#include "engine/core/error.h"

namespace lantern {

BufferedStream::BufferedStream(std::unique_ptr<SampleSource> source, int channels, std::size_t frames)
    : source_(std::move(source)),
      ring_(frames * static_cast<std::size_t>(channels)),
      channels_(static_cast<std::size_t>(channels)) {
    if (!source_ || channels <= 0 || frames == 0) throw Error("a stream needs a source and room for a frame");
}

BufferedStream::~BufferedStream() = default;

void BufferedStream::Fill() {
    if (ended_.load(std::memory_order_relaxed)) return;
    std::size_t written = written_.load(std::memory_order_relaxed);
    // What the device has taken may be written over.
    std::size_t room = ring_.size() - (written - taken_.load(std::memory_order_acquire));
    while (room > 0) {
        // The ring holds whole frames, so each piece up to its end does too.
        const std::size_t at = written % ring_.size();
        const std::size_t asked = std::min(room, ring_.size() - at);
        const std::size_t got = std::min(source_->Read(std::span(ring_).subspan(at, asked)), asked);
        // A frame cut short at the end is left out, so that the device never takes half a frame.
        written += got - got % channels_;
        written_.store(written, std::memory_order_release);
        if (got < asked) {
            ended_.store(true, std::memory_order_release);
            return;
        }
        room -= got;
    }
}

std::size_t BufferedStream::Take(std::span<std::int16_t> out) {
    const std::size_t taken = taken_.load(std::memory_order_relaxed);
    const std::size_t ready = written_.load(std::memory_order_acquire) - taken;
    std::size_t count = std::min(out.size(), ready);
    count -= count % channels_;
    const std::size_t at = taken % ring_.size();
    const std::size_t first = std::min(count, ring_.size() - at);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(at), first, out.begin());
    std::copy_n(ring_.begin(), count - first, out.begin() + static_cast<std::ptrdiff_t>(first));
    taken_.store(taken + count, std::memory_order_release);
    return count;
}

bool BufferedStream::Finished() const {
    // Once it has ended nothing more is written, so the count read after it is the last.
    return ended_.load(std::memory_order_acquire) && Ready() == 0;
}

std::size_t BufferedStream::Ready() const {
    // Taken first: nothing is taken before it is written, so the count written after it is never the smaller.
    const std::size_t taken = taken_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - taken;
}

}  // namespace lantern
