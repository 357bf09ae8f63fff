#include "engine/audio/wav_stream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/error.h"

namespace lantern {
namespace {

/// A read of about 23 ms of CD-quality sound, which is what a device asks for at a time.
constexpr std::uint32_t kReadBytes = 4096;

using SdlConverter = std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)>;

SdlConverter MakeConverter(SDL_AudioFormat format, int channels, int rate, SoundFormat device) {
    SdlConverter converter(SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                              static_cast<Uint8>(device.channels), device.rate),
                           SDL_FreeAudioStream);
    if (!converter)
        throw Error("a sound of {} channels at {} Hz cannot be converted: {}", channels, rate, SDL_GetError());
    return converter;
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = bytes.size(); index-- > 0;) value = value << 8 | bytes[index];
    return value;
}

/// The sample format of a WAV's `fmt ` chunk; 0 for one that is not plain samples.
SDL_AudioFormat FormatOf(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) return 0;
    std::uint32_t tag = LittleEndian(chunk.subspan(0, 2));
    // The extensible form names the real one in the first two bytes of its sub-format.
    if (tag == 0xFFFE && chunk.size() >= 26) tag = LittleEndian(chunk.subspan(24, 2));
    const std::uint32_t bits = LittleEndian(chunk.subspan(14, 2));
    if (tag == 1 && bits == 8) return AUDIO_U8;
    if (tag == 1 && bits == 16) return AUDIO_S16LSB;
    if (tag == 1 && bits == 32) return AUDIO_S32LSB;
    if (tag == 3 && bits == 32) return AUDIO_F32LSB;
    return 0;
}

/// Silence put in after a sound's end, so that the converter gives out all of it: resampling, SDL 2.26's streaming
/// converter kept back up to 512 frames of the end of some lengths even once flushed.
constexpr std::uint32_t kTrailingFrames = 4096;

}  // namespace

struct WavStream::Converter {
    SdlConverter stream;
};

Samples LoadWav(std::string_view bytes, SoundFormat device) {
    SDL_AudioSpec layout{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &layout, &data, &size))
        throw Error("the sound cannot be read: {}", SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> held(data, SDL_FreeWAV);
    // A whole sound is converted in one go, which resamples it to its full length; SDL's streaming converter keeps
    // back the end of some lengths for good.
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, layout.format, layout.channels, layout.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(device.channels), device.rate) < 0)
        throw Error("a sound of {} channels at {} Hz cannot be converted: {}", layout.channels, layout.freq,
                    SDL_GetError());
    std::vector<Uint8> work(static_cast<std::size_t>(size) *
                            static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
    std::copy_n(data, size, work.begin());
    conversion.buf = work.data();
    conversion.len = static_cast<int>(size);
    conversion.len_cvt = conversion.len;
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0)
        throw Error("the sound cannot be converted: {}", SDL_GetError());
    const auto* converted = reinterpret_cast<const std::int16_t*>(work.data());
    // Kept for as long as the game runs, so it takes the room that its samples need and no more.
    return Samples(converted, converted + conversion.len_cvt / static_cast<int>(sizeof(std::int16_t)));
}

WavStream::WavStream(const std::string& file, SoundFormat device, bool loop)
    : file_(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose), loop_(loop) {
    if (!file_) throw Error("the sound {} cannot be opened: {}", file, SDL_GetError());
    std::array<std::uint8_t, 12> riff{};
    if (SDL_RWread(file_.get(), riff.data(), 1, riff.size()) != riff.size() ||
        !std::ranges::equal(std::span(riff).subspan(0, 4), std::string_view("RIFF")) ||
        !std::ranges::equal(std::span(riff).subspan(8, 4), std::string_view("WAVE")))
        throw Error("the sound {} is no WAV", file);

    std::array<std::uint8_t, 8> header{};
    while (SDL_RWread(file_.get(), header.data(), 1, header.size()) == header.size()) {
        const std::uint32_t size = LittleEndian(std::span(header).subspan(4));
        const std::string_view id(reinterpret_cast<const char*>(header.data()), 4);
        if (id == "data") {
            if (!converter_) break;
            dataStart_ = SDL_RWtell(file_.get());
            // A file cut short ends where its samples end.
            dataSize_ = std::min<std::int64_t>(size, SDL_RWsize(file_.get()) - dataStart_);
            dataSize_ -= dataSize_ % frameBytes_;
            dataLeft_ = dataSize_;
            // What a sound played once comes to at the device's rate, the silence after it left out.
            samplesLeft_ =
                static_cast<std::size_t>(static_cast<std::int64_t>(dataSize_ / frameBytes_) * device.rate / rate_) *
                static_cast<std::size_t>(device.channels);
            return;
        }
        if (id == "fmt " && size >= 16 && size <= 64) {
            std::array<std::uint8_t, 64> chunk{};
            if (SDL_RWread(file_.get(), chunk.data(), 1, size) != size) break;
            const auto read = std::span<const std::uint8_t>(chunk).subspan(0, size);
            const SDL_AudioFormat format = FormatOf(read);
            const auto channels = static_cast<int>(LittleEndian(read.subspan(2, 2)));
            const auto rate = static_cast<int>(LittleEndian(read.subspan(4, 4)));
            if (format == 0 || channels == 0 || rate == 0) break;
            frameBytes_ = channels * SDL_AUDIO_BITSIZE(format) / 8;
            silence_ = format == AUDIO_U8 ? 0x80 : 0;
            rate_ = rate;
            converter_ = std::make_unique<Converter>(Converter{MakeConverter(format, channels, rate, device)});
            if (size % 2 != 0) SDL_RWseek(file_.get(), 1, RW_SEEK_CUR);
            continue;
        }
        // Chunks are padded to an even length.
        if (SDL_RWseek(file_.get(), size + size % 2, RW_SEEK_CUR) < 0) break;
    }
    throw Error("the sound {} holds no samples that can be played", file);
}

WavStream::~WavStream() = default;

std::size_t WavStream::Read(std::span<std::int16_t> out) {
    if (!loop_) out = out.first(std::min(out.size(), samplesLeft_));
    const int wanted = static_cast<int>(out.size_bytes());
    while (SDL_AudioStreamAvailable(converter_->stream.get()) < wanted && Feed()) {
    }
    const auto got =
        static_cast<std::size_t>(std::max(SDL_AudioStreamGet(converter_->stream.get(), out.data(), wanted), 0)) /
        sizeof(std::int16_t);
    if (!loop_) samplesLeft_ -= got;
    return got;
}

bool WavStream::Feed() {
    if (dataLeft_ == 0 && loop_ && dataSize_ > 0 && SDL_RWseek(file_.get(), dataStart_, RW_SEEK_SET) == dataStart_)
        dataLeft_ = dataSize_;
    std::array<std::uint8_t, kReadBytes> piece{};
    const std::uint32_t asked = std::min(dataLeft_, kReadBytes - kReadBytes % frameBytes_);
    const std::size_t read = asked == 0 ? 0 : SDL_RWread(file_.get(), piece.data(), 1, asked);
    // A read that comes short, of a file that shrank or failed, ends the samples where its whole frames end, so that
    // what follows is never read out of step.
    const std::size_t whole = read - read % static_cast<std::size_t>(frameBytes_);
    if (whole == 0) {
        if (!flushed_) {
            // The converter holds back samples to resample with what follows; silence after the end brings them out.
            const std::vector<std::uint8_t> silence(kTrailingFrames * static_cast<std::uint32_t>(frameBytes_),
                                                    silence_);
            if (!loop_) SDL_AudioStreamPut(converter_->stream.get(), silence.data(), static_cast<int>(silence.size()));
            SDL_AudioStreamFlush(converter_->stream.get());
        }
        flushed_ = true;
        return false;
    }
    dataLeft_ = read < asked ? 0 : dataLeft_ - static_cast<std::uint32_t>(read);
    SDL_AudioStreamPut(converter_->stream.get(), piece.data(), static_cast<int>(whole));
    return true;
}

}  // namespace lantern
