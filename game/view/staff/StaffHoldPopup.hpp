#pragma once
// The look and the hold of the staff card's vacation and education popups: a black layer below
// the top bar, the frame with its picture, the panel with a gauge, the hold button and the close
// button. A press starts a step on every displayed frame until the release; what a step does is
// the popup's own.
#include <functional>
#include <string>

#include "game/utils/LongPressButton.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class StaffHoldPopup : public platform::display::Sprite {
public:
    static constexpr double FRAME_X = 50;
    static constexpr double FRAME_WIDTH = 540;
    static constexpr double FRAME_HEIGHT = 490;
    static constexpr double GAUGE_WIDTH = 450;

    struct Layout {
        double stageHeight = 1136;
        double topbarHeight = 0;
        double gamerScreenHeight = 1136;
        // The card's own top, so the popup takes its place.
        double top = 0;
    };

    // Runs once, after the popup has taken itself off the stage.
    void onClose(std::function<void()> close) { onClose_ = std::move(close); }

    platform::core::Ref<LongPressButton> holdButton;
    platform::core::Ref<platform::display::Image> gauge;

protected:
    StaffHoldPopup(const std::string& name, const Layout& layout, const std::string& background,
                   const std::string& upButton, const std::string& pressedButton);

    virtual void onPress() = 0;
    virtual void onFrame() = 0;
    virtual void onRelease() = 0;
    // The figures leave the animation clock.
    virtual void terminate() = 0;

    // The per-frame step runs until `endHold`; the popup then waits for a press again.
    void startFrames();
    void endHold();
    void showGauge(double width);

    // A picture of the popup at (x, y) from the panel's top left corner.
    platform::core::Ref<platform::display::Image> addPicture(const std::string& name, double x,
                                                             double y, double scale = 1);
    platform::core::Ref<platform::display::MovieClip> addFigure(const std::string& prefix,
                                                                double fps, double x, double y);
    platform::core::Ref<platform::display::TextField> addLine(double x, double y, double width);

    double top_;

private:
    void close();

    bool holding_ = false;
    std::function<void()> onClose_;
};

}  // namespace game
