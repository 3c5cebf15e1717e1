/*
 * Starts plays of one loaded chunk and wraps each in a SoundChannel. A play from part way in uses
 * a tail, a second chunk that points into the samples of the first and is kept for reuse.
 */
#include "platform/runtime/Sound.hpp"

#include <algorithm>

#include "platform/runtime/SoundChannel.hpp"
#include "platform/runtime/SoundMixer.hpp"

namespace platform::runtime {

Sound::Sound(SoundMixer& mixer, Mix_Chunk* chunk, double lengthMs, std::string name)
    : mixer_(mixer), chunk_(chunk), lengthMs_(lengthMs), name_(std::move(name)) {}

Sound::~Sound() {
    // Freeing a chunk halts the channels that play it.
    for (auto& [offset, tail] : tails_) Mix_FreeChunk(tail);
    // Freed after the tails, since they borrow its samples.
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

core::Ref<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    startMs = std::clamp(startMs, 0.0, lengthMs_);
    // The mixer and the channel get the same id, by which the channel later asks whether its mixer
    // channel is still its own.
    uint64_t playId = mixer_.nextPlayId();
    int channel = mixer_.start(chunkFrom(startMs), loops, volume, playId);
    return core::makeRef<SoundChannel>(mixer_, core::Ref<Sound>(this), startMs, loops, volume,
                                       channel, playId);
}

Mix_Chunk* Sound::chunkFrom(double startMs) {
    if (chunk_ == nullptr || lengthMs_ <= 0) return nullptr;
    if (startMs <= 0) return chunk_;
    uint32_t frameBytes = mixer_.frameBytes();
    uint32_t frames = chunk_->alen / frameBytes;
    // Rounds down to a whole frame so samples stay aligned: with 1000 ms, 44100 frames of 4 bytes
    // and a start at 250 ms, the offset is 11025 * 4 = 44100.
    uint32_t offset = static_cast<uint32_t>(startMs / lengthMs_ * frames) * frameBytes;
    if (offset >= chunk_->alen) return nullptr;
    auto it = tails_.find(offset);
    if (it != tails_.end()) return it->second;
    Mix_Chunk* tail = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    if (tail != nullptr) tails_.emplace(offset, tail);
    return tail;
}

}  // namespace platform::runtime
