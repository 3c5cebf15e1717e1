#pragma once
// The app's sound output over SDL2_mixer. Headless runs use the null output: nothing is heard,
// but every channel still plays, loops and reports its position on the app's clock, so tests
// see what a player would hear. The mixer must outlive the sounds it loaded.
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/runtime/Clock.hpp"

namespace platform::runtime {

class Sound;

class SoundMixer {
public:
    enum class Output { Device, Null };

    // Device output falls back to the null output, with a warning, when no device opens.
    SoundMixer(const Clock& clock, Output output);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // A WAV file; null with a message when it cannot be read.
    core::Ref<Sound> load(const std::string& path);

    bool audible() const { return audible_; }
    const Clock& clock() const { return clock_; }

private:
    friend class Sound;
    friend class SoundChannel;
    // Starts `chunk` on a free mixer channel; -1 when silent (null output, or all busy).
    int start(Mix_Chunk* chunk, int loops, double volume, uint64_t playId);
    bool owns(int channel, uint64_t playId) const;
    uint64_t nextPlayId() { return nextPlayId_++; }
    // Bytes of one sample frame in the device's format.
    uint32_t frameBytes() const { return frameBytes_; }

    const Clock& clock_;
    bool audible_ = false;
    int framesPerSecond_ = 0;
    uint32_t frameBytes_ = 0;
    std::vector<uint64_t> owner_;
    uint64_t nextPlayId_ = 1;
};

}  // namespace platform::runtime
