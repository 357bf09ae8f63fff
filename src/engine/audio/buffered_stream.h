#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lantern {

/// Where a streamed sound's samples come from, already at the device's rate and channels: `WavStream` reads them
/// from a file.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// Fills as much of `out`, a whole number of frames, as the sound has left; less than all only once it has ended.
    /// It may take as long as the store it reads from, so only the reader calls it.
    virtual std::size_t Read(std::span<std::int16_t> out) = 0;
};

/// A streamed sound read ahead into a ring of a fraction of a second, so that the device's thread takes its samples
/// without ever waiting on a file. One thread at a time fills it (the game's while it is being made, then the
/// speaker's reader), and the device's thread alone takes from it; neither waits for the other.
class BufferedStream {
public:
    /// The ring holds `frames` frames of `channels` samples.
    BufferedStream(std::unique_ptr<SampleSource> source, int channels, std::size_t frames);
    ~BufferedStream();
    BufferedStream(const BufferedStream&) = delete;
    BufferedStream& operator=(const BufferedStream&) = delete;

    /// The filling side: reads until the ring is full or the sound has ended.
    void Fill();

    /// The device's side: copies the whole frames that are ready, as many as `out` holds, and leaves the rest of it
    /// as it was. Fewer than asked means the sound has ended or the reader is late: what comes next goes on where
    /// these end.
    std::size_t Take(std::span<std::int16_t> out);
    /// The sound has ended and all of it has been taken.
    bool Finished() const;
    /// The samples that are read and not yet taken.
    std::size_t Ready() const;

private:
    std::unique_ptr<SampleSource> source_;
    std::vector<std::int16_t> ring_;
    std::size_t channels_;
    // Counts of samples ever put in and taken out, which only grow; each is written by one side and read by the
    // other, so that the samples between them pass from one thread to the other with them.
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> taken_ = 0;
    std::atomic<bool> ended_ = false;
};

}  // namespace lantern
