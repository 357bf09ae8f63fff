#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lantern {

class BufferedStream;

/// A sound as the device plays it: 16-bit samples, its channels interleaved.
using Samples = std::vector<std::int16_t>;

/// Adds up the sounds that play at once into the device's buffer. It knows no device: the speaker calls `Mix` from
/// the device's thread and every other call from the game's, each under the device's lock.
///
/// Channels 0 to `Channels() - 1` play sounds held whole; channel `Channels()` is the stream, whose samples a reader
/// puts in its ring ahead of the device: the device's thread only copies them from there.
class Mixer {
public:
    /// Gains are kept in steps of 1/128, as devices and their mixers have long kept them.
    static constexpr int kFullVolume = 128;

    explicit Mixer(int channels) : voices_(channels + 1) {}
    ~Mixer();

    int Channels() const { return static_cast<int>(voices_.size()) - 1; }
    int StreamChannel() const { return Channels(); }

    /// The sound is shared with the speaker's store, so that the device's thread never frees it. Fails for the
    /// stream's channel.
    void Play(int channel, std::shared_ptr<const Samples> sound, bool loop);
    /// Gives back the stream that played before, which the caller lets go of once it has let go of the lock.
    std::shared_ptr<BufferedStream> PlayStream(std::shared_ptr<BufferedStream> stream);
    /// From 0 to 1.
    void SetGain(int channel, float gain);
    void Stop(int channel);
    bool IsBusy(int channel) const { return voices_.at(channel).playing; }

    /// Fills the buffer with every playing channel, each scaled by its gain, summed and clamped. A sound played once
    /// frees its channel when it ends; a looped one starts again at once. Where the stream's reader is late, the
    /// stream is silent for what is missing and goes on from there in the next buffer.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        std::shared_ptr<const Samples> sound;
        std::size_t position = 0;
        bool loop = false;
        bool playing = false;
        int volume = kFullVolume;
    };

    void Add(std::span<std::int32_t> sums, Voice& voice);
    void AddStream(std::span<std::int32_t> sums);

    std::vector<Voice> voices_;
    std::shared_ptr<BufferedStream> stream_;
    // Kept from one call to the next, so that the device's thread allocates only when its buffer grows.
    std::vector<std::int32_t> sums_;
    Samples read_;
};

}  // namespace lantern
