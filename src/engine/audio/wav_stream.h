#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/buffered_stream.h"
#include "engine/audio/mixer.h"

struct SDL_RWops;

namespace lantern {

/// What the device plays: its samples are always 16-bit, at this rate, in this many channels.
struct SoundFormat {
    int rate = 44100;
    int channels = 2;
};

/// The samples of a whole WAV file, converted to the device's format. Fails for bytes that are no WAV.
Samples LoadWav(std::string_view bytes, SoundFormat device);

/// A WAV file read a little at a time and converted as it goes, so that a long sound never lies whole in memory.
/// Looped, it goes on from its start when its end is read, with no gap.
class WavStream : public SampleSource {
public:
    /// Fails for a file that is missing or is no WAV of whole samples.
    WavStream(const std::string& file, SoundFormat device, bool loop);
    ~WavStream() override;
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    std::size_t Read(std::span<std::int16_t> out) override;

private:
    /// Puts the next piece of the file into the converter; false once nothing more will come.
    bool Feed();

    /// SDL's converter from the file's format to the device's.
    struct Converter;

    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file_;
    std::unique_ptr<Converter> converter_;
    std::int64_t dataStart_ = 0;
    std::uint32_t dataSize_ = 0;
    std::uint32_t dataLeft_ = 0;
    int frameBytes_ = 0;
    int rate_ = 0;
    std::uint8_t silence_ = 0;
    /// For a sound played once, the samples that it has left to give at the device's rate.
    std::size_t samplesLeft_ = 0;
    bool loop_;
    bool flushed_ = false;
};

}  // namespace lantern
