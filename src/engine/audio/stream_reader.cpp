#include "engine/audio/stream_reader.h"

#include "engine/audio/buffered_stream.h"

namespace lantern {

StreamReader::StreamReader() : thread_(&StreamReader::Run, this) {}

StreamReader::~StreamReader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
}

void StreamReader::Follow(std::shared_ptr<BufferedStream> stream) {
    {
        const std::lock_guard lock(mutex_);
        std::swap(stream_, stream);
    }
    Wake();
    // The stream before is let go of here, or by the reader if it is reading it.
}

void StreamReader::Wake() {
    wakes_.fetch_add(1, std::memory_order_release);
    wakes_.notify_one();
}

void StreamReader::Run() {
    for (;;) {
        // Taken before looking for work, so that a wake that comes while it reads is not lost.
        const std::uint32_t seen = wakes_.load(std::memory_order_acquire);
        std::shared_ptr<BufferedStream> stream;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
            stream = stream_;
        }
        // Read with the mutex let go, so that a new stream or the end never waits on the store.
        if (stream) stream->Fill();
        // A stream that was let go of meanwhile is freed here, its file closed on this thread.
        stream.reset();
        wakes_.wait(seen, std::memory_order_acquire);
    }
}

}  // namespace lantern
