#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/content.h"
#include "engine/core/log.h"

namespace lantern {
namespace {

class SdlSpeaker : public Speaker {
public:
    SdlSpeaker() { Mix_AllocateChannels(kChannels); }

    ~SdlSpeaker() override {
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<int> Play(const AudioClip& clip, bool loop, float gain) override {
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
        Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }
    void Stop(int channel) override { Mix_HaltChannel(channel); }
    bool IsBusy(int channel) const override { return Mix_Playing(channel) != 0; }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    static constexpr int kChannels = 24;
    static constexpr int kLoopChannels = 4;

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
