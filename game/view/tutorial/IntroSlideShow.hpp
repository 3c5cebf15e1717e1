#pragma once
// The founder's story that greets a new player: over black, a tall picture scrolls slowly down
// its length while the story's two texts roll up through a window of their own, until the skip
// button is pressed, white on a dark band. Both scrolls stop where they end, the texts when
// their last line reaches the window's foot; the last screen stays until the skip.
#include <functional>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class IntroSlideShow : public platform::display::Sprite {
public:
    static constexpr const char* PICTURE = "introImg_01";
    // The picture is shown twice its size and scrolls until its 2048th unit reaches the bottom.
    static constexpr double PICTURE_SCALE = 2;
    static constexpr double PICTURE_END = 2048;
    static constexpr double PICTURE_SECONDS = 200;
    // The texts roll up 1,520 units in 80 seconds, as far as they reach at that pace.
    static constexpr double TEXT_SPEED = 1520.0 / 80;
    static constexpr double SKIP_X = 228;
    static constexpr double SKIP_ABOVE_BOTTOM = 120;

    // The share of their size at which the long texts are drawn: the screen's dots per inch
    // over the display's content scale, cut to a whole number, over the dots per inch again,
    // and at most 1. So a screen that enlarges the stage does not make their pictures bigger.
    static double textResolution(double dpi, double contentScale);

    // Over a stage `stageWidth` x `stageHeight`, the skip button raised over a banner strip of
    // `adStrip`; the texts drawn at `resolution` (textResolution). `onSkip` runs on the skip.
    IntroSlideShow(double stageWidth, double stageHeight, double adStrip,
                   const std::string& firstText, const std::string& secondText, double resolution,
                   std::function<void()> onSkip);

    // Both scrolls from the top, evenly, each at its own pace.
    void start();
    // Where the texts' scroll stops: their last line at the foot of their window.
    double textEnd() const;
    // Both scrolls stay where they are.
    void stop();

    platform::ui::ScrollContainer& pictureScroller() const { return *pictureScroller_; }
    platform::ui::ScrollContainer& textScroller() const { return *textScroller_; }
    const platform::display::TextField& firstText() const { return *firstText_; }
    const platform::display::TextField& secondText() const { return *secondText_; }
    const platform::display::Button& skipButton() const { return *skipBtn_; }

    const char* kind() const override { return "IntroSlideShow"; }

private:
    platform::core::Ref<platform::display::TextField> addText(const std::string& text, double y,
                                                              double height, double resolution);

    double stageHeight_;
    platform::core::Ref<platform::ui::ScrollContainer> pictureScroller_, textScroller_;
    platform::core::Ref<platform::display::TextField> firstText_, secondText_;
    platform::core::Ref<platform::display::Button> skipBtn_;
};

}  // namespace game
