#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/core/log.h"

namespace lantern {
namespace {

/// Sounds above this size, the music, are read from their files while they play rather than kept whole in memory:
/// half a megabyte is three seconds of sound.
constexpr std::uintmax_t kStreamedSize = 512 * 1024;

class SdlSpeaker : public Speaker {
public:
    SdlSpeaker() { Mix_AllocateChannels(kChannels); }

    ~SdlSpeaker() override {
        stream_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<int> Play(const AudioClip& clip, bool loop, float gain) override {
        if (!IsBusy(kStreamChannel) && IsLong(clip)) {
            PlayStream(clip, loop, gain);
            return kStreamChannel;
        }
        Mix_Chunk& chunk = Load(clip);
        // The last channels are kept for loops, so that a loud fight cannot crowd out the music.
        const int usable = loop ? kChannels : kChannels - kLoopChannels;
        for (int channel = usable - 1; channel >= 0; --channel) {
            if (IsBusy(channel)) continue;
            SetGain(channel, gain);
            if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) == channel) return channel;
        }
        return std::nullopt;
    }

    void SetGain(int channel, float gain) override {
        const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
        if (channel == kStreamChannel)
            Mix_VolumeMusic(volume);
        else
            Mix_Volume(channel, volume);
    }
    void Stop(int channel) override {
        if (channel == kStreamChannel)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(channel);
    }
    bool IsBusy(int channel) const override {
        return channel == kStreamChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
    }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    static constexpr int kChannels = 24;
    static constexpr int kLoopChannels = 4;
    /// The one sound that is streamed at a time; another long one that begins meanwhile takes a channel.
    static constexpr int kStreamChannel = kChannels;

    static bool IsLong(const AudioClip& clip) {
        std::error_code missing;
        const auto size = std::filesystem::file_size(Content::FileOf(clip.PackedPath()), missing);
        return !missing && size > kStreamedSize;
    }

    void PlayStream(const AudioClip& clip, bool loop, float gain) {
        // The earlier stream has ended or been stopped, so it can go.
        stream_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(Content::FileOf(clip.PackedPath()).c_str(), "rb"), 1));
        if (!stream_) throw Error("the sound {} cannot be streamed: {}", clip.name, Mix_GetError());
        SetGain(kStreamChannel, gain);
        if (Mix_PlayMusic(stream_.get(), loop ? -1 : 1) != 0)
            throw Error("the sound {} cannot be played: {}", clip.name, Mix_GetError());
    }

    Mix_Chunk& Load(const AudioClip& clip) {
        Chunk& chunk = chunks_[clip.name];
        if (!chunk) {
            const std::string bytes = Content::Read(clip.PackedPath()).value_or("");
            chunk = Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          Mix_FreeChunk);
        }
        if (!chunk) throw Error("the sound {} cannot be loaded: {}", clip.name, Mix_GetError());
        return *chunk;
    }

    std::map<std::string, Chunk> chunks_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return std::make_unique<SdlSpeaker>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogInfo("no sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace lantern
