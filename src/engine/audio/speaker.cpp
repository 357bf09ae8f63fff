#include "engine/audio/speaker.h"

#include <SDL.h>

#include <filesystem>
#include <map>

#include "engine/assets/content.h"
#include "engine/audio/buffered_stream.h"
#include "engine/audio/mixer.h"
#include "engine/audio/stream_reader.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/log.h"

namespace lantern {
namespace {

/// Sounds above this size, the music, are read from their files while they play rather than kept whole in memory:
/// half a megabyte is three seconds of sound.
constexpr std::uintmax_t kStreamedSize = 512 * 1024;

/// How far the reader keeps ahead of the device, in device buffers and at least in seconds: long enough to ride out
/// a slow read of the store, and a fraction of the track.
constexpr std::size_t kAheadBuffers = 4;
constexpr double kAheadSeconds = 0.5;

/// Holds the device's lock, so that the device's thread never mixes halfway through a change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

class SdlSpeaker : public Speaker {
public:
    static constexpr int kChannels = 24;
    static constexpr int kLoopChannels = 4;

    /// False when the machine has no sound device that opens.
    bool Open() {
        SDL_AudioSpec wanted{};
        wanted.freq = 44100;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        wanted.callback = [](void* speaker, Uint8* buffer, int bytes) {
            auto& self = *static_cast<SdlSpeaker*>(speaker);
            self.mixer_.Mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
            // The stream has room again; the device's thread reads no file itself.
            if (self.mixer_.IsBusy(kStreamChannel)) self.reader_.Wake();
        };
        wanted.userdata = this;
        SDL_AudioSpec got{};
        // The sounds are converted once to whatever rate and channels the device plays, rather than on every buffer.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device_ == 0) return false;
        format_ = {got.freq, got.channels};
        aheadFrames_ = std::max(kAheadBuffers * got.samples, static_cast<std::size_t>(kAheadSeconds * got.freq));
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    ~SdlSpeaker() override {
        // Its thread stops here, before the sounds it plays and the reader go.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<int> Play(const AudioClip& clip, bool loop, float gain) override {
        if (!IsBusy(kStreamChannel) && IsLong(clip)) {
            PlayStream(clip, loop, gain);
            return kStreamChannel;
        }
        auto sound = Load(clip);
        const DeviceLock lock(device_);
        // The last channels are kept for loops, so that a loud fight cannot crowd out the music.
        const int usable = loop ? kChannels : kChannels - kLoopChannels;
        for (int channel = usable - 1; channel >= 0; --channel) {
            if (mixer_.IsBusy(channel)) continue;
            mixer_.SetGain(channel, gain);
            mixer_.Play(channel, std::move(sound), loop);
            return channel;
        }
        return std::nullopt;
    }

    void SetGain(int channel, float gain) override {
        const DeviceLock lock(device_);
        mixer_.SetGain(channel, gain);
    }
    void Stop(int channel) override {
        const DeviceLock lock(device_);
        mixer_.Stop(channel);
    }
    bool IsBusy(int channel) const override {
        const DeviceLock lock(device_);
        return mixer_.IsBusy(channel);
    }

private:
    /// The one sound that is streamed at a time; another long one that begins meanwhile takes a channel.
    static constexpr int kStreamChannel = kChannels;

    static bool IsLong(const AudioClip& clip) {
        std::error_code missing;
        const auto size = std::filesystem::file_size(Content::FileOf(clip.PackedPath()), missing);
        return !missing && size > kStreamedSize;
    }

    void PlayStream(const AudioClip& clip, bool loop, float gain) {
        auto stream = std::make_shared<BufferedStream>(
            std::make_unique<WavStream>(Content::FileOf(clip.PackedPath()), format_, loop), format_.channels,
            aheadFrames_);
        // Its first samples are read here, as its file is opened, so that the music begins on the device's next
        // buffer as it always did, rather than whenever the reader first comes to it.
        stream->Fill();
        std::shared_ptr<BufferedStream> before;
        {
            const DeviceLock lock(device_);
            mixer_.SetGain(kStreamChannel, gain);
            // The earlier stream has ended or been stopped; it is let go of below, once the device can mix again.
            before = mixer_.PlayStream(stream);
        }
        reader_.Follow(std::move(stream));
    }

    /// A sound is read and converted the first time it plays, and kept.
    std::shared_ptr<const Samples> Load(const AudioClip& clip) {
        auto& sound = sounds_[clip.name];
        if (!sound) {
            const auto bytes = Content::Read(clip.PackedPath());
            if (!bytes) throw Error("the sound {} is missing", clip.name);
            try {
                sound = std::make_shared<const Samples>(LoadWav(*bytes, format_));
            } catch (const Error& error) {
                sounds_.erase(clip.name);
                throw Error("the sound {} cannot be loaded: {}", clip.name, error.what());
            }
        }
        return sound;
    }

    std::map<std::string, std::shared_ptr<const Samples>> sounds_;
    Mixer mixer_{kChannels};
    StreamReader reader_;
    SoundFormat format_;
    std::size_t aheadFrames_ = 0;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo("no sound device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    auto speaker = std::make_unique<SdlSpeaker>();
    if (speaker->Open()) return speaker;
    // The speaker gives the sound system back as it goes.
    LogInfo("no sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace lantern
