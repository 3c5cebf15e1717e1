/*
 * Turns elapsed time into a frame number and swaps the image's texture to match. advanceTime()
 * adds the time, wraps or ends the clip at its total length, then calls showFrame(). The frame
 * list is never empty and holds no nulls, which the clamping and indexing rely on.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::display {
namespace {

std::vector<core::Ref<Texture>> orPlaceholderFrame(std::vector<core::Ref<Texture>> frames) {
    std::erase(frames, nullptr);
    if (frames.empty()) {
        std::fprintf(stderr, "display: movie clip without frames, showing the placeholder\n");
        frames.push_back(Texture::placeholder());
    }
    return frames;
}

// The Image base is built before frames_, so this reads the list before it is moved from and has
// to skip nulls itself.
core::Ref<Texture> firstFrame(const std::vector<core::Ref<Texture>>& frames) {
    for (auto& f : frames)
        if (f) return f;
    return Texture::placeholder();
}

constexpr double slack = 1e-9;  // frame edges survive rounding of summed frame times

}  // namespace

MovieClip::MovieClip(std::vector<core::Ref<Texture>> frames, double fps)
    : Image(firstFrame(frames)),
      frames_(orPlaceholderFrame(std::move(frames))),
      fps_(fps > 0 ? fps : 12) {}

void MovieClip::setCurrentFrame(int frame) {
    frame = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = frame * frameTime();
    showFrame(frame);
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    // At 10 fps, 0.25 seconds in is frame 2, half shown; at 20 fps elapsed_ becomes 2.5 * 0.05 =
    // 0.125.
    double intoFrame = elapsed_ / frameTime() - frame_;
    fps_ = fps;
    elapsed_ = (frame_ + std::clamp(intoFrame, 0.0, 1.0)) * frameTime();
}

void MovieClip::play() {
    if (isComplete()) setCurrentFrame(0);  // a finished clip starts over
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0) return;
    core::Ref<MovieClip> hold(refCount() > 0 ? this : nullptr);  // a listener may drop it
    elapsed_ += seconds;
    // A long step can pass the end more than once: four frames at 10 fps with 1.0 elapsed send
    // "complete" twice, leave 0.2 and show frame 2.
    while (elapsed_ + slack >= totalTime()) {
        if (!loop_) {
            // Set to exactly the total, as isComplete() compares without slack.
            elapsed_ = totalTime();
            playing_ = false;
            showFrame(numFrames() - 1);
            dispatchEventWith(Event::COMPLETE);
            return;
        }
        // Slack lets the loop start just short of the end, where the difference would be slightly
        // negative.
        elapsed_ = std::max(0.0, elapsed_ - totalTime());
        dispatchEventWith(Event::COMPLETE);
        if (!playing_ || !loop_) break;  // a listener stopped or changed it
    }
    showFrame(std::min(numFrames() - 1, int(std::floor(elapsed_ / frameTime() + slack))));
}

void MovieClip::showFrame(int frame) {
    if (frame == frame_ && texture() == frames_[frame].get()) return;
    frame_ = frame;
    setTexture(frames_[frame]);
}

std::string MovieClip::describe() const {
    return Image::describe() + " frame=" + std::to_string(frame_ + 1) + "/" +
           std::to_string(numFrames());
}

}  // namespace platform::display
