/*
 * Opens the SDL audio device, loads WAV files into sounds and puts their plays on mixer channels.
 * The constructor sets audible_ only after its last setup step, and load, start, owns and the
 * destructor all branch on it. A silent mixer still hands out sounds with a length, but without a
 * chunk. start stamps the channel it takes with the caller's play id, and owns compares that stamp
 * later, so a play can tell that its channel has passed to another.
 */
#include "platform/runtime/SoundMixer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/runtime/Sound.hpp"

namespace platform::runtime {

namespace {
constexpr int kChannels = 32;

// Loads the file just to measure it; -1 marks one that cannot be read or has no usable frame size
// or rate. For example, 88,200 bytes of 16-bit stereo at 44,100 Hz are 22,050 frames of 4 bytes,
// so 500 ms.
double wavLengthMs(const std::string& path) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &length) == nullptr) return -1;
    SDL_FreeWAV(buffer);
    double frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8.0 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) return -1;
    return length / frameBytes / wav.freq * 1000.0;
}
}  // namespace

SoundMixer::SoundMixer(const Clock& clock, Output output) : clock_(clock) {
    if (output == Output::Null) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no audio (%s); sounds are silent",
                    SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no audio device (%s); sounds are silent",
                    Mix_GetError());
        // The destructor returns early while audible_ is false, so the subsystem has to be closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another rate or format than asked for, and load divides by
    // the real ones.
    Mix_QuerySpec(&framesPerSecond_, &format, &channels);
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Mix_AllocateChannels(kChannels);
    // Play ids count from 1, so 0 marks a channel that no play has used yet.
    owner_.assign(kChannels, 0);
    audible_ = true;
}

SoundMixer::~SoundMixer() {
    if (!audible_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

core::Ref<Sound> SoundMixer::load(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    if (!audible_) {
        double length = wavLengthMs(path);
        if (length < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read sound %s: %s", path.c_str(),
                        SDL_GetError());
            return nullptr;
        }
        return core::makeRef<Sound>(*this, nullptr, length, name);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read sound %s: %s", path.c_str(),
                    Mix_GetError());
        return nullptr;
    }
    // Mix_LoadWAV converts the samples to the device's format, so the length follows from the
    // device's frame size and rate, not the file's.
    double lengthMs = double(chunk->alen) / frameBytes() / framesPerSecond_ * 1000.0;
    return core::makeRef<Sound>(*this, chunk, lengthMs, name);
}

int SoundMixer::start(Mix_Chunk* chunk, int loops, double volume, uint64_t playId) {
    if (!audible_ || chunk == nullptr) return -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        // The volume is set before the sound starts, so no loud first moment slips out.
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        // The mixer counts repeats after the first play: 0 plays once, and every negative value
        // becomes -1, which is endless.
        if (Mix_PlayChannel(channel, chunk, loops < 0 ? -1 : loops) < 0) return -1;
        owner_[channel] = playId;
        return channel;
    }
    return -1;  // every channel busy: this play is silent
}

// The stamp stays after a sound has ended, until start gives the channel to another play.
bool SoundMixer::owns(int channel, uint64_t playId) const {
    return audible_ && channel >= 0 && channel < kChannels && owner_[channel] == playId;
}

}  // namespace platform::runtime
