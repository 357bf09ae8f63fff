/*
 * Renders one oscillator playing one note, sample by sample. Pitch and low-pass cut-off are
 * refreshed at intervals, while the envelope, phases and filters move on with every sample. A wave
 * shape is read at the current phase, filtered, and then scaled by the envelope. Nothing is shared
 * between calls, so equal arguments give equal samples.
 */
#include "sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lantern {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kVibratoHertz = 5.5F;
/// Pitch and filter change slowly, so they are worked out once for this many samples.
constexpr std::size_t kControlPeriod = 16;
constexpr float kInaudible = 0.0005F;

/// Rounds off the jump of a saw or square wave, which would otherwise whistle.
float EdgeCorrection(float phase, float advance) {
    if (phase < advance) return -(1 - phase / advance) * (1 - phase / advance);
    if (phase > 1 - advance) return (1 - (1 - phase) / advance) * (1 - (1 - phase) / advance);
    return 0;
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

float Saw(float phase, float advance) {
    return 2 * phase - 1 - EdgeCorrection(phase, advance);
}

float Shape(Wave wave, float phase, float advance, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        // The 0.75 shift makes it start at zero and rise like the sine: phase 0.25 gives 1, phase
        // 0.75 gives -1.
        case Wave::Triangle: return 4 * std::abs(Wrap(phase + 0.75F) - 0.5F) - 1;
        // Two saws half a cycle apart leave a square with both jumps already rounded: at phase
        // 0.25, 0.5 - -0.5 = 1.
        case Wave::Square: return Saw(Wrap(phase + 0.5F), advance) - Saw(phase, advance);
        case Wave::Saw: return Saw(phase, advance);
        case Wave::Noise: return static_cast<float>(noise()) / static_cast<float>(noise.max()) * 2 - 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    // More resonance means less damping: 0 gives 1.4, 1 gives 0.15.
    explicit Filter(float resonance) : damping_(1.4F - 1.25F * resonance) {}

    // The upper limit stays below half the sample rate, where the tangent would shoot up without
    // bound.
    void Tune(float hertz) { gain_ = std::tan(kPi * std::clamp(hertz, 20.0F, 20'000.0F) / kSampleRate); }

    // Runs the whole filter step through `High`, so call just one of the two per sample or the
    // state moves twice.
    float Low(float in) {
        High(in);
        return lowOut_;
    }

    float High(float in) {
        const float high = (in - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (gain_ + damping_));
        const float band = gain_ * high + band_;
        band_ = band + gain_ * high;
        lowOut_ = gain_ * band + low_;
        low_ = lowOut_ + gain_ * band;
        return high;
    }

private:
    float damping_;
    float gain_ = 0;
    float band_ = 0;
    float low_ = 0;
    float lowOut_ = 0;
};

}  // namespace

std::vector<float> RenderVoice(const Oscillator& oscillator, const Note& note, std::uint32_t seed) {
    const auto held = static_cast<float>(note.length);
    // Detune is in cents: 1200 is an octave up.
    const float hertz = static_cast<float>(note.hertz) * oscillator.ratio * std::exp2(oscillator.detune / 1200);
    // What is left after `decay` seconds is a twentieth.
    const float decayPerSample = std::exp(-3 / (oscillator.decay * kSampleRate));

    std::vector<float> samples(static_cast<std::size_t>((held + oscillator.release) * kSampleRate));
    std::minstd_rand noise(seed * 7919 + 104'729);
    Filter lowpass(oscillator.resonance);
    Filter highpass(0);
    highpass.Tune(oscillator.highpass);
    float phase = 0;
    float modulatorPhase = 0;
    float advance = 0;
    float decayed = 1;

    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / kSampleRate;
        // Also true at index 0, so the pitch and the low-pass are set before their first use.
        if (index % kControlPeriod == 0) {
            // Covers 95% of the way after `sweepTime`, so a sweep of 12 semitones has then moved
            // about 11.4.
            const float swept = 1 - std::exp(-3 * time / oscillator.sweepTime);
            const float vibrato =
                oscillator.vibrato * std::min(time * 3, 1.0F) * std::sin(2 * kPi * kVibratoHertz * time);
            advance =
                std::clamp(hertz * std::exp2((oscillator.sweep * swept + vibrato) / 12) / kSampleRate, 1e-6F, 0.49F);
            if (oscillator.lowpass > 0)
                lowpass.Tune(oscillator.lowpass * std::exp2(oscillator.filterSweep * swept / 12));
        }
        // Decay waits for the attack to finish, and stops shrinking once it is too small to hear.
        if (time > oscillator.attack && decayed > kInaudible) decayed *= decayPerSample;
        const float body = oscillator.sustain + (1 - oscillator.sustain) * decayed;
        // Ends a voice with no sustain early. With a decay of 0.2 that is about half a second
        // after the attack, however long the note is held.
        if (body <= kInaudible) {
            samples.resize(index);
            break;
        }

        // Modulation fades along with `body`, so the tone mellows as it decays. Dividing by 2π
        // turns radians into cycles.
        const float bend =
            oscillator.fm == 0 ? 0 : oscillator.fm * body * std::sin(2 * kPi * modulatorPhase) / (2 * kPi);
        float sample = Shape(oscillator.wave, Wrap(phase + bend), advance, noise);
        if (oscillator.lowpass > 0) sample = lowpass.Low(sample);
        if (oscillator.highpass > 0) sample = highpass.High(sample);
        phase = Wrap(phase + advance);
        modulatorPhase = Wrap(modulatorPhase + advance * oscillator.fmRatio);

        const float rise = std::min(time / oscillator.attack, 1.0F);
        // Stays at 1 while the note is held, then falls to 0. It is squared below, so halfway
        // through the release a quarter is left.
        const float fall = std::clamp(1 - (time - held) / oscillator.release, 0.0F, 1.0F);
        samples[index] = sample * rise * body * fall * fall * oscillator.level * note.level;
    }
    return samples;
}

}  // namespace lantern
