#pragma once
// A scene of the story on the screen: a grey veil over everything, the talk box with the
// speaker's face cut to a square and the line, and an invisible blocker over the whole stage
// that takes every touch; a tap on it asks for the next line.
#include <functional>
#include <string>

#include "game/view/story/SpeechBox.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Texture.hpp"

namespace game {

class StoryDialog : public platform::display::Sprite {
public:
    static constexpr double FACE_BOX_SIZE = 132;
    static constexpr double FACE_SCALE = 9;

    // Over a stage `stageWidth` x `stageHeight`, the box raised over a banner strip of
    // `adStrip`; `onTap` runs on every tap.
    StoryDialog(double stageWidth, double stageHeight, double adStrip, std::function<void()> onTap);

    // The line and the face of the one who says it, in place of the ones before.
    void show(const std::string& lines, platform::core::Ref<platform::display::Texture> face);

    const platform::display::TextField& text() const { return *box_.text; }
    const platform::display::Image* face() const { return face_.get(); }
    const platform::display::Sprite& faceBox() const { return *faceBox_; }
    double boxTop() const { return box_.boxTop; }

    const char* kind() const override { return "StoryDialog"; }

private:
    SpeechBox box_;
    platform::core::Ref<platform::display::Sprite> faceBox_;
    platform::core::Ref<platform::display::Image> face_;
    platform::core::Ref<platform::display::Button> blocker_;
};

}  // namespace game
