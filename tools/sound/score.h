#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace lantern {

struct Document;

ENUM(Wave, Sine, Triangle, Square, Saw, Noise);

/// One oscillator with its envelope and filters. An instrument is a few of them sounding together.
/// docs/sound.md explains the fields.
struct Oscillator {
    Wave wave = Wave::Sine;
    float level = 1;
    float ratio = 1;
    float detune = 0;
    float attack = 0.005F;
    float decay = 0.2F;
    float sustain = 1;
    float release = 0.05F;
    float sweep = 0;
    float sweepTime = 0.1F;
    float vibrato = 0;
    float fm = 0;
    float fmRatio = 1;
    float lowpass = 0;
    float filterSweep = 0;
    float resonance = 0;
    float highpass = 0;
    RECORD(Oscillator, wave, level, ratio, detune, attack, decay, sustain, release, sweep, sweepTime, vibrato, fm,
           fmRatio, lowpass, filterSweep, resonance, highpass)
};

/// Times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    double hertz = 0;
    float level = 1;
};

struct Track {
    std::vector<Oscillator> instrument;
    std::vector<Note> notes;
    float volume = 1;
    float pan = 0;
    /// How much of the track goes to the echo and the room.
    float wet = 1;
};

struct Echo {
    /// In beats in a score's file, in seconds once it is read.
    float delay = 0.5F;
    float feedback = 0.3F;
    float mix = 0;
    RECORD(Echo, delay, feedback, mix)
};

/// A piece of music or a sound effect, with its patterns spelled out into timed notes.
struct Score {
    std::vector<Track> tracks;
    /// Up to the end of the last step; what rings on comes after it, or wraps around in a loop.
    double seconds = 0;
    bool loop = false;
    float peak = 0.7F;
    float room = 0;
    Echo echo;

    /// `instruments` holds the shared ones by name. A mistake throws, naming the file and line.
    static Score Read(const Document& source, const Document& instruments);
};

}  // namespace lantern
