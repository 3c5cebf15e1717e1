/*
 * Checks the box that counts down one hour: the time it writes, one tick of its clock, and its
 * reaction to taps. The ticks are made by calling calcTimer by hand, with elapsedTime set
 * beforehand, so no real time passes. The tap test puts the box on a stage and counts the OPEN
 * events that presses and releases bring.
 */
#include "game/view/wings/BeginnersWings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/Event.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::BeginnersWings;
using platform::core::makeRef;

TEST(BeginnersWingsBox, SecondToHourWritesHoursMinutesAndSeconds) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Leading units that are zero are left out, later ones are written even at zero. Hours do not
    // roll over into days: 90061 is 25 * 3600 + 60 + 1.
    for (const Case c : {Case{3600, "1h 0m 0s"}, Case{3599, "59m 59s"}, Case{60, "1m 0s"},
                         Case{59, "59s"}, Case{5, "5s"}, Case{0, "0s"}, Case{90061, "25h 1m 1s"}})
        EXPECT_EQ(BeginnersWings::secondToHour(c.seconds), c.text) << c.seconds;
}

TEST(BeginnersWingsBox, EachSecondCountsDownUntilTheHourIsOver) {
    sharedui::SharedUiScene scene;
    struct Case {
        int32_t elapsedBefore;
        bool enabled;
        const char* shows;  // what the time field shows afterwards
    };
    for (const Case c : {Case{0, true, "59m 59s"}, Case{3598, true, "1s"},
                         // The last second ends the hour and leaves the last text standing.
                         Case{3599, false, "previous"}, Case{7200, false, "previous"},
                         // A clock behind the start shows more than the hour.
                         Case{-10, true, "1h 0m 9s"}}) {
        auto box = makeRef<BeginnersWings>();
        // This first tick only fills the time field, so the cases that end the hour have a text to
        // compare with; elapsedTime is overwritten right after it.
        box->calcTimer();
        const std::string previous = box->timeText().text();
        box->elapsedTime = c.elapsedBefore;
        box->calcTimer();
        EXPECT_EQ(box->elapsedTime, c.elapsedBefore + 1);
        EXPECT_EQ(box->isEnabled, c.enabled) << c.elapsedBefore;
        EXPECT_EQ(box->timeText().text(),
                  std::string(c.shows) == "previous" ? previous : std::string(c.shows))
            << c.elapsedBefore;
    }
}

TEST(BeginnersWingsBox, ATapAnywhereOnTheBoxOpensItsExplanation) {
    sharedui::SharedUiScene scene;
    auto box = makeRef<BeginnersWings>();
    box->setPosition(193, 100);
    scene.stage().addChild(box);
    int opened = 0;
    box->addEventListener(BeginnersWings::OPEN, [&](platform::display::Event&) { ++opened; });
    EXPECT_EQ(box->bounds(&scene.stage()).width, BeginnersWings::FRAME_WIDTH + 4);
    for (const auto point :
         {sharedui::Point{194, 101}, sharedui::Point{320, 120}, sharedui::Point{442, 139}}) {
        scene.press(point);
        scene.release(point);
    }
    EXPECT_EQ(opened, 3);
    // With its top at y 100, the box still answers at 139 but no longer at 145.
    scene.press({320, 145});  // below it
    scene.release({320, 145});
    EXPECT_EQ(opened, 3);
}

}  // namespace
