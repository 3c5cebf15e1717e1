/*
 * Builds the strip of tab buttons at the foot of the stage, together with the two overlays that
 * can lie on it. The constructor creates all the children once, and the show methods afterwards
 * only switch visibility, so the order of the addChild calls decides what covers what. No tap
 * listeners are attached here; the buttons are public members for other code to use.
 */
#include "game/screens/BottomBar.hpp"

#include <string>

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "platform/display/Image.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Image;
using platform::display::Quad;

namespace {

constexpr double kButtonY = 6;
constexpr double kTabStep = 128;

BottomBar::ButtonRef tab(const std::string& name, double x) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setPosition(x, kButtonY);
    return button;
}

}  // namespace

BottomBar::BottomBar(double stageHeight, double adStrip) {
    setName("bottomBar");
    auto background = Root::texture("bottomBar");
    // Without the texture the bar is still placed, as if 80 high: a stage of 1000 with an ad strip
    // of 100 gives y = 820.
    const double barHeight = background ? background->height() : 80;
    if (background) addChild(makeRef<Image>(background));
    setY(stageHeight - barHeight - adStrip);
    homeBtn = tab("homeBtn", 0);
    staffBtn = tab("staffBtn", kTabStep);
    bankBtn = tab("bankBtn", 2 * kTabStep);
    stockBtn = tab("stockBtn", 3 * kTabStep);
    gridBtn = tab("gridBtn", 4 * kTabStep);
    for (const auto& button : {homeBtn, staffBtn, bankBtn, stockBtn, gridBtn}) addChild(button);
    if (auto badge = Root::texture("badge")) {
        homeBadge = makeRef<Image>(badge);
        homeBadge->setName("homeBadge");
        homeBadge->setPosition(88, 9);
        // The mark lies over the home tab, so it must let taps through to the button.
        homeBadge->setTouchable(false);
        homeBadge->setVisible(false);
        addChild(homeBadge);
    }
    // Added after the tabs and the badge so that it draws over them.
    exitBackQuad = makeRef<Quad>(kStageWidth, 68, 0x000000);
    exitBackQuad->setY(kButtonY);
    exitBackQuad->setVisible(false);
    addChild(exitBackQuad);
    exitBtn = tab("exitBtn", 2 * kTabStep);
    exitBtn->setVisible(false);
    addChild(exitBtn);
}

void BottomBar::showExitOnly(bool shown) {
    exitBackQuad->setVisible(shown);
    exitBtn->setVisible(shown);
}

void BottomBar::showHomeBadge(bool shown) {
    // The badge is null when its texture was not found.
    if (homeBadge) homeBadge->setVisible(shown);
}

}  // namespace game::screens
