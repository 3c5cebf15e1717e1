// The full-screen notice: which buttons each mode shows, the period line of the period mode,
// the name each button reports, and the picture it lets go of.
#include "game/view/component/EventPopUp.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/display/TextField.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::EventPopUp;
using platform::core::makeRef;

// Which of the optional parts a mode is expected to show. The close button is not among them.
struct Shown {
    bool notToday, confirm, period;
};

// The plain and download modes show both answer buttons and no period, and the period mode turns
// this round.
TEST(EventPopUp, EachModeShowsItsButtonsAndOnlyThePeriodModeItsPeriod) {
    sharedui::SharedUiScene scene;
    struct Case {
        int32_t mode;
        Shown shown;
    };
    const Case cases[] = {{EventPopUp::PLAIN, {true, true, false}},
                          {EventPopUp::DOWNLOAD, {true, true, false}},
                          {EventPopUp::PERIOD, {false, false, true}}};
    for (const Case& c : cases) {
        // The period text is passed in every mode, so where it is absent the mode has left it out,
        // not a missing value.
        auto popup = makeRef<EventPopUp>("eventSimulationBackImg_ko", 1000, 106, 200, c.mode,
                                         "12/20 - 12/27");
        scene.stage().addChild(popup);
        auto* notToday = scene.harness.find("doNotShowTodayBtn");
        auto* confirm = scene.harness.find("eventConfirmBtn");
        auto* period =
            dynamic_cast<platform::display::TextField*>(scene.harness.find("eventPeriodText"));
        EXPECT_EQ(notToday != nullptr, c.shown.notToday) << c.mode;
        EXPECT_EQ(confirm != nullptr, c.shown.confirm) << c.mode;
        EXPECT_EQ(period != nullptr, c.shown.period) << c.mode;
        if (period) {
            EXPECT_EQ(period->text(), "12/20 - 12/27");
        }
        // Parts are looked up by name across the scene, so each popup must be gone before the next
        // one is added, or its buttons would be found instead.
        popup->removeFromParent();
        popup->dispose();
    }
}

TEST(EventPopUp, EachButtonReportsItsNameAndThePopupStaysUp) {
    sharedui::SharedUiScene scene;
    auto popup = makeRef<EventPopUp>("eventSimulationBackImg_ko", 1000, 106, 200);
    scene.stage().addChild(popup);
    std::vector<std::string> pressed;
    // A press arrives as a CHANGE event whose data is the button's name. The data must hold
    // exactly a std::string, since any_cast throws on another type.
    popup->addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event& e) {
        pressed.push_back(std::any_cast<std::string>(e.data()));
    });
    // Three taps in a row succeed only because no button, not even closeBtn, takes the popup down.
    // The listener's owner has to do that, as the terminate call below does.
    for (const char* name : {"doNotShowTodayBtn", "eventConfirmBtn", "closeBtn"})
        EXPECT_TRUE(scene.harness.tap(name)) << name;
    EXPECT_EQ(pressed,
              (std::vector<std::string>{"doNotShowTodayBtn", "eventConfirmBtn", "closeBtn"}));
    EXPECT_TRUE(popup->stage()) << "the caller takes it down";
    popup->terminate();
}

}  // namespace
