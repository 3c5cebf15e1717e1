#pragma once
// An image that shows its frames one after another at a frame rate, when a juggler moves it.
// It sends "complete" each time it passes its last frame; without looping it then stops there.
#include <vector>

#include "platform/anim/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace platform::display {

class MovieClip : public Image, public anim::Animatable {
public:
    explicit MovieClip(std::vector<core::Ref<Texture>> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    // Takes effect at once; the current frame and the share of it already shown are kept.
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    // True once a clip that does not loop has shown its last frame to the end.
    bool isComplete() const { return !loop_ && !playing_ && elapsed_ >= totalTime(); }

    void advanceTime(double seconds) override;
    std::string describe() const override;
    const char* kind() const override { return "MovieClip"; }

private:
    double frameTime() const { return 1.0 / fps_; }
    double totalTime() const { return frameTime() * numFrames(); }
    void showFrame(int frame);

    std::vector<core::Ref<Texture>> frames_;
    double fps_;
    double elapsed_ = 0;  // time into the clip
    int frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace platform::display
