#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/buffered_stream.h"
#include "engine/core/error.h"

namespace lantern {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();

}  // namespace

Mixer::~Mixer() = default;

void Mixer::Play(int channel, std::shared_ptr<const Samples> sound, bool loop) {
    // The stream's channel plays only what `PlayStream` gives it.
    if (channel < 0 || channel >= Channels()) throw Error("there is no channel {} for a sound held whole", channel);
    Voice& voice = voices_.at(channel);
    voice.sound = std::move(sound);
    voice.position = 0;
    voice.loop = loop;
    voice.playing = voice.sound && !voice.sound->empty();
}

std::shared_ptr<BufferedStream> Mixer::PlayStream(std::shared_ptr<BufferedStream> stream) {
    std::swap(stream_, stream);
    voices_.at(StreamChannel()).playing = stream_ != nullptr;
    return stream;
}

void Mixer::SetGain(int channel, float gain) {
    voices_.at(channel).volume = std::clamp(static_cast<int>(std::lround(gain * kFullVolume)), 0, kFullVolume);
}

void Mixer::Stop(int channel) {
    Voice& voice = voices_.at(channel);
    voice.playing = false;
    voice.sound.reset();
}

void Mixer::Mix(std::span<std::int16_t> out) {
    sums_.assign(out.size(), 0);
    AddStream(sums_);
    for (int channel = 0; channel < Channels(); ++channel) {
        if (voices_[channel].playing) Add(sums_, voices_[channel]);
    }
    for (std::size_t index = 0; index < out.size(); ++index)
        out[index] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sums_[index], kLowest, kHighest));
}

void Mixer::Add(std::span<std::int32_t> sums, Voice& voice) {
    const Samples& sound = *voice.sound;
    std::size_t index = 0;
    while (index < sums.size()) {
        const std::size_t count = std::min(sums.size() - index, sound.size() - voice.position);
        for (std::size_t step = 0; step < count; ++step)
            sums[index + step] += sound[voice.position + step] * voice.volume / kFullVolume;
        index += count;
        voice.position += count;
        if (voice.position < sound.size()) continue;
        voice.position = 0;
        if (voice.loop) continue;
        // The store still holds the sound, so letting go of it here frees nothing on the device's thread.
        Stop(static_cast<int>(&voice - voices_.data()));
        return;
    }
}

void Mixer::AddStream(std::span<std::int32_t> sums) {
    Voice& voice = voices_[StreamChannel()];
    if (!voice.playing) return;
    read_.resize(sums.size());
    const std::size_t count = stream_->Take(read_);
    for (std::size_t index = 0; index < count; ++index) sums[index] += read_[index] * voice.volume / kFullVolume;
    // Short of its end, fewer samples mean that the reader is late. The stream is let go of by the next one, off the
    // device's thread.
    if (count < sums.size() && stream_->Finished()) voice.playing = false;
}

}  // namespace lantern
