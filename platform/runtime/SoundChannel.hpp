#pragma once
// One play of a sound. Its position and its end follow the app's clock, so they are the same
// with a real device and with the null output.
#include <cstdint>

#include "platform/core/Ref.hpp"

namespace platform::runtime {

class Sound;
class SoundMixer;

class SoundChannel : public core::RefCounted {
public:
    SoundChannel(SoundMixer& mixer, core::Ref<Sound> sound, double startMs, int loops,
                 double volume, int mixerChannel, uint64_t playId);

    void stop();
    bool playing() const;
    // Milliseconds into the sound; after a stop or the end, where it stopped.
    double position() const;
    double volume() const { return volume_; }
    // 0 to 1, heard at once.
    void setVolume(double volume);

private:
    double elapsedMs() const;
    double loopMs() const;

    SoundMixer& mixer_;
    core::Ref<Sound> sound_;
    double startMs_;
    int loops_;
    double volume_;
    int mixerChannel_;
    uint64_t playId_;
    double startedAt_;
    bool stopped_ = false;
    double stoppedAt_ = 0;
};

}  // namespace platform::runtime
