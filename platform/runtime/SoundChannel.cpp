/*
 * Works out the state of a play from the clock, the start time and the loop count, without asking
 * the device. The mixer is touched only to halt or change volume, and only while `owns` confirms
 * that the channel still belongs to this play.
 */
#include "platform/runtime/SoundChannel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Sound.hpp"
#include "platform/runtime/SoundMixer.hpp"

namespace platform::runtime {

SoundChannel::SoundChannel(SoundMixer& mixer, core::Ref<Sound> sound, double startMs, int loops,
                           double volume, int mixerChannel, uint64_t playId)
    : mixer_(mixer),
      sound_(std::move(sound)),
      startMs_(startMs),
      loops_(loops),
      volume_(std::clamp(volume, 0.0, 1.0)),
      mixerChannel_(mixerChannel),
      playId_(playId),
      startedAt_(mixer.clock().now()) {}

double SoundChannel::loopMs() const {
    return std::max(sound_->lengthMs() - startMs_, 0.0);
}

double SoundChannel::elapsedMs() const {
    double until = stopped_ ? stoppedAt_ : mixer_.clock().now();
    // A 1000 ms sound started at 200 with 2 loops has passes of 800 ms and a total of 2400 ms.
    double total = loops_ < 0 ? std::numeric_limits<double>::infinity() : loopMs() * (loops_ + 1);
    return std::min((until - startedAt_) * 1000.0, total);
}

bool SoundChannel::playing() const {
    if (stopped_ || loopMs() <= 0) return false;
    return loops_ < 0 || elapsedMs() < loopMs() * (loops_ + 1);
}

double SoundChannel::position() const {
    double loop = loopMs();
    if (loop <= 0) return startMs_;
    double elapsed = elapsedMs();
    // Without this case the remainder would be 0 at the end and the position would jump back to
    // the start.
    if (loops_ >= 0 && elapsed >= loop * (loops_ + 1)) return sound_->lengthMs();
    return startMs_ + std::fmod(elapsed, loop);
}

void SoundChannel::stop() {
    // A second stop must not move the time at which the position froze.
    if (stopped_) return;
    stoppedAt_ = mixer_.clock().now();
    stopped_ = true;
    if (mixer_.owns(mixerChannel_, playId_)) Mix_HaltChannel(mixerChannel_);
}

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playing() && mixer_.owns(mixerChannel_, playId_)) {
        Mix_Volume(mixerChannel_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
    }
}

}  // namespace platform::runtime
