/*
 * Turns a score into stereo samples and packs samples into WAV bytes. Each track's voices are
 * summed into one mono buffer, which is panned into the two channels and also fed to a shared wet
 * buffer. Echo and room read only that wet buffer, so neither feeds the other. A loop then folds
 * its tail back, levels are set, and a sound that doesn't loop loses its quiet end. Both channels
 * keep the same length throughout, which the helpers rely on.
 */
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lantern {
namespace {

using Samples = std::vector<float>;

/// Room for releases, echoes and the room to die away in.
constexpr double kTailSeconds = 4;
constexpr float kSilence = 0.001F;

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Whatever would land past the end of `target` is dropped, so the target's length decides how much
// of a tail survives.
void MixInto(Samples& target, const Samples& source, float gain, std::size_t start = 0) {
    for (std::size_t index = 0; index < source.size() && start + index < target.size(); ++index)
        target[start + index] += source[index] * gain;
}

/// The repeats of `in`, each one duller than the last.
Samples Repeats(const Samples& in, std::size_t delay, float feedback) {
    Samples out(in.size());
    float dulled = 0;
    // The first `delay` samples stay silent because only the repeats are returned, not `in`
    // itself. A delay longer than the input gives silence.
    for (std::size_t index = delay; index < in.size(); ++index) {
        dulled += (out[index - delay] - dulled) * 0.6F;
        // Without this the feedback would fade into denormal floats, which can be very slow to
        // compute.
        if (std::abs(dulled) < 1e-12F) dulled = 0;
        out[index] = in[index - delay] + dulled * feedback;
    }
    return out;
}

/// Several short echoes that never line up, smeared into one another. `side` makes left and right differ.
Samples Reverberate(const Samples& in, std::size_t side) {
    Samples out(in.size());
    // These run side by side on the same input. The right side's delays are 29 samples longer,
    // 1146 instead of 1117 for the first.
    for (const std::size_t delay : {1117, 1277, 1429, 1559, 1693, 1871})
        MixInto(out, Repeats(in, delay + side * 29, 0.83F), 0.15F);
    // These run one after another, each rewriting `out` in place. They spread the echoes in time
    // while passing all frequencies equally.
    for (const std::size_t delay : {557, 347, 223}) {
        Samples line(delay + side * 13);
        for (std::size_t index = 0; index < out.size(); ++index) {
            float& slot = line[index % line.size()];
            const float delayed = slot;
            slot = out[index] + delayed * 0.5F;
            out[index] = delayed - slot * 0.5F;
        }
    }
    return out;
}

float Loudest(const Stereo& sound, std::size_t index) {
    return std::max(std::abs(sound[0][index]), std::abs(sound[1][index]));
}

// One gain serves both channels, which keeps the panning intact. The tiny starting value avoids
// dividing by zero when the score is silent.
void Normalise(Stereo& sound, float peak) {
    float loudest = 1e-9F;
    for (std::size_t index = 0; index < sound[0].size(); ++index) loudest = std::max(loudest, Loudest(sound, index));
    for (Samples& channel : sound) {
        for (float& sample : channel) sample *= peak / loudest;
    }
}

/// What rings past the end is heard over the beginning, so that the seam cannot be heard.
void WrapAround(Samples& channel, std::size_t length) {
    // A tail longer than the loop folds more than once: with a length of 100, sample 250 lands on
    // 50.
    for (std::size_t index = length; index < channel.size(); ++index) channel[index % length] += channel[index];
    channel.resize(length);
}

// At least one sample is kept, and a sample goes only when both channels are quiet there.
void TrimSilence(Stereo& sound) {
    std::size_t length = sound[0].size();
    while (length > 1 && Loudest(sound, length - 1) < kSilence) --length;
    for (Samples& channel : sound) channel.resize(length);
}

void AppendLittleEndian(std::string& out, std::size_t number, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>(number >> (8 * byte));
}

}  // namespace

Stereo Synthesise(const Score& score) {
    const Samples silence(SampleAt(score.seconds + kTailSeconds));
    Stereo sound{silence, silence};
    Samples wet = silence;
    std::uint32_t seed = 0;
    for (const Track& track : score.tracks) {
        Samples dry = silence;
        for (const Note& note : track.notes) {
            // A fresh seed per voice keeps noises from being copies of each other, and counting
            // from zero makes them repeatable.
            for (const Oscillator& oscillator : track.instrument)
                MixInto(dry, RenderVoice(oscillator, note, ++seed), track.volume, SampleAt(note.start));
        }
        // Square roots keep the total power steady: pan 0 gives 1 and 1, pan 1 gives 0 and about
        // 1.41.
        MixInto(sound[0], dry, std::sqrt(1 - track.pan));
        MixInto(sound[1], dry, std::sqrt(1 + track.pan));
        MixInto(wet, dry, track.wet);
    }

    for (std::size_t side = 0; side < sound.size(); ++side) {
        const Echo& echo = score.echo;
        if (echo.mix > 0)
            MixInto(sound[side], Repeats(wet, SampleAt(echo.delay) + side * 300, echo.feedback), echo.mix);
        if (score.room > 0) MixInto(sound[side], Reverberate(wet, side), score.room);
        if (score.loop) WrapAround(sound[side], SampleAt(score.seconds));
    }
    // Comes after wrapping, which can raise the peak, and before trimming, whose threshold is an
    // absolute level.
    Normalise(sound, score.peak);
    if (!score.loop) TrimSilence(sound);
    return sound;
}

std::string EncodeWav(const Stereo& sound) {
    constexpr std::size_t kBytesPerFrame = 4;
    const std::size_t dataSize = sound[0].size() * kBytesPerFrame;
    std::string wav = "RIFF";
    // Counts everything after this field: 36 more header bytes, then the samples.
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // the size of this chunk
    AppendLittleEndian(wav, 1, 2);   // uncompressed
    AppendLittleEndian(wav, sound.size(), 2);
    AppendLittleEndian(wav, kSampleRate, 4);
    AppendLittleEndian(wav, kSampleRate * kBytesPerFrame, 4);
    AppendLittleEndian(wav, kBytesPerFrame, 2);
    AppendLittleEndian(wav, 16, 2);  // bits in a sample
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);
    // Left and right alternate. Samples must lie within -1 to 1, or the 16-bit value wraps around.
    for (std::size_t index = 0; index < sound[0].size(); ++index) {
        for (const Samples& channel : sound)
            AppendLittleEndian(wav, static_cast<std::uint16_t>(std::lround(channel[index] * 32767)), 2);
    }
    return wav;
}

}  // namespace lantern
