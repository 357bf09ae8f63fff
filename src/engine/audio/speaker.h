#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"

namespace lantern {

/// A sound device with a limited number of channels.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// The machine's sound device; none when it has none.
    static std::unique_ptr<Speaker> Open();

    /// Gives the channel that plays the clip; none when all are busy.
    virtual std::optional<int> Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsBusy(int channel) const = 0;
};

}  // namespace lantern
