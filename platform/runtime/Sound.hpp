#pragma once
// A sound ready to play (an effect or a loop). Each play gives a new channel; any number of
// them may sound at once.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>

#include "platform/core/Ref.hpp"

namespace platform::runtime {

class SoundChannel;
class SoundMixer;

class Sound : public core::RefCounted {
public:
    // `chunk` may be null (null output); the sound still knows its length.
    Sound(SoundMixer& mixer, Mix_Chunk* chunk, double lengthMs, std::string name);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays from `startMs`, then goes back to `startMs` `loops` more times (negative: until
    // stopped). The channel need not be kept: an unheld channel plays on to its end.
    core::Ref<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);

    double lengthMs() const { return lengthMs_; }
    const std::string& name() const { return name_; }

private:
    Mix_Chunk* chunkFrom(double startMs);

    SoundMixer& mixer_;
    Mix_Chunk* chunk_;
    double lengthMs_;
    std::string name_;
    // Tails of the chunk for plays that start part way in, by byte offset.
    std::map<uint32_t, Mix_Chunk*> tails_;
};

}  // namespace platform::runtime
