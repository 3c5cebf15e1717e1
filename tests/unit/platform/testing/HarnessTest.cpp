/*
 * Tests the harness that lets display tests run without a window: taps by name or point, frames
 * stepped on a manual clock, key and text input, a text dump of the display tree, screenshots and
 * pixel reads. Input goes to the stage and through hit testing, so a covered object cannot be
 * tapped. Several tests compare the count of live reference-counted objects before and after, to
 * show that nothing leaks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/testing/Harness.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::RefCounted;
using platform::testing::Harness;

namespace {

TEST(Harness, TapsByNameThroughHitTesting) {
    Harness h;
    auto ok = makeRef<Button>(100, 50);
    ok->setName("ok");
    ok->setPosition(200, 300);
    int taps = 0;
    ok->addEventListener(Event::TRIGGERED, [&](Event&) { ++taps; });
    h.stage().addChild(ok);
    EXPECT_TRUE(h.tap("ok"));
    EXPECT_EQ(taps, 1);

    // The veil spans the whole stage and lies above the button. Being half transparent does not
    // let a touch through; only setTouchable(false) does.
    auto veil = makeRef<Quad>(640, 1136, 0x000000);
    veil->setAlpha(0.5);
    h.stage().addChild(veil);
    // A refused tap explains itself on stderr, which is captured to check that it tells a covered
    // object from a missing one.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(h.tap("ok"));  // the veil takes the finger
    EXPECT_FALSE(h.tap("missing"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("covered"), std::string::npos);
    EXPECT_NE(err.find("missing"), std::string::npos);
    EXPECT_EQ(taps, 1);

    veil->setTouchable(false);
    // Tapping a point returns the object that was hit, here the button with its corner at 200,300.
    EXPECT_EQ(h.tap(Point{210, 310}), ok.get());
    EXPECT_EQ(taps, 2);
}

TEST(Harness, TimeMovesOnlyInFramesOfTheManualClock) {
    // The second argument is the frame rate: 600 s at 10 frames a second gives the 6000 frames
    // expected below.
    Harness h(1136, 10);
    int frames = 0;
    double seen = 0;
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        ++frames;
        // ENTER_FRAME carries the seconds passed since the last frame, so the sum must match the
        // clock.
        seen += e.dataOr(0.0);
    });
    auto q = makeRef<Quad>(10, 10);
    h.stage().addChild(q);
    // Moving 600 units in 600 s makes x equal to the elapsed seconds.
    h.stage().juggler().tween(q.get(), 600)->animate("x", 600);
    int hooked = 0;
    h.onFrame([&](double) { ++hooked; });
    h.advance(600);  // ten minutes in a few milliseconds
    EXPECT_EQ(frames, 6000);
    EXPECT_EQ(hooked, 6000);
    EXPECT_NEAR(seen, 600, 1e-6);
    EXPECT_NEAR(h.clock().now(), 600, 1e-6);
    EXPECT_NEAR(q->x(), 600, 1e-6);
}

TEST(Harness, BackKeyTypingAndDump) {
    Harness h;
    EXPECT_FALSE(h.pressBack());
    h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) {
        auto& key = static_cast<KeyboardEvent&>(e);
        if (key.keyCode() == KeyboardEvent::BACK) key.preventDefault();
    });
    // pressBack tells whether a listener prevented the default, so it is true only now that one
    // handles the key.
    EXPECT_TRUE(h.pressBack());

    auto box = makeRef<Sprite>();
    box->setName("nameBox");
    std::string typed;
    box->addEventListener(Event::TEXT_INPUT, [&](Event& e) { typed += e.dataOr(std::string()); });
    h.stage().addChild(box);
    // Typed text goes to the focused object, so the box needs the focus before type() is called.
    h.stage().setFocus(box.get());
    h.type("회사");
    h.type("1");
    EXPECT_EQ(typed, "회사1");

    auto label = makeRef<TextField>(100, 20, "Hello\nthere", "ko", 12);
    label->setName("greeting");
    box->addChild(label);
    std::string dump = h.dump();
    EXPECT_NE(dump.find("Stage"), std::string::npos);
    EXPECT_NE(dump.find("  Sprite \"nameBox\""), std::string::npos);
    // Each level of the tree is indented by two spaces, and a line break in a text is written as
    // \n so that an object stays on one line.
    EXPECT_NE(dump.find("    TextField \"greeting\" (0,0 100x20) text=\"Hello\\nthere\""),
              std::string::npos);
}

TEST(Harness, TapByNameOnAButtonThatClosesItsOwnDialog) {
    Harness h;
    // Counted before the dialog exists, so equality at the end means that the tap freed the whole
    // tree.
    long before = RefCounted::liveCount();
    {
        auto dialog = makeRef<Sprite>();
        auto closeArea = makeRef<Sprite>();
        closeArea->setName("close");
        auto button = makeRef<Button>(Texture::placeholder(), "x");
        closeArea->addChild(button);
        dialog->addChild(closeArea);
        // The listener holds a plain pointer. A counted reference would form a cycle, as the
        // dialog owns the button and the button its listener, and the dialog would never be freed.
        Sprite* d = dialog.get();
        button->addEventListener(Event::TRIGGERED, [d](Event&) { d->removeFromParent(true); });
        // When this block ends the local references go, and only the stage keeps the dialog alive.
        // Removing it inside the button's own event therefore drops the last outside reference
        // while the tap is still being delivered.
        h.stage().addChild(dialog);
    }
    // The finger lands on the button inside "close", and the tap takes the whole dialog apart.
    EXPECT_TRUE(h.tap("close"));
    EXPECT_EQ(h.stage().numChildren(), 0);
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST(Harness, ScreenshotAndNoLeakAfterTeardown) {
    long before = RefCounted::liveCount();
    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/unit_display_harness.png";
    // Deletes the picture of an earlier run, so finding the file later proves that this run wrote
    // it.
    std::filesystem::remove(path);
    {
        Harness h(960);
        h.stage().setColor(0x336699);
        auto b = makeRef<Button>(Texture::placeholder(), "x");
        h.stage().addChild(b);
        h.stage().juggler().tween(b.get(), 5)->animate("alpha", 0);
        // The tween takes 5 s, so it is still running when the harness is destroyed, and its hold
        // on the button must be released too.
        h.advance(1);
        EXPECT_TRUE(h.screenshot(path));
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST(Harness, ReadsTheColourDrawnAtAPoint) {
    Harness h(960);
    h.stage().setColor(0x336699);
    auto red = makeRef<Quad>(40, 20, 0xFF0000);
    red->setPosition(100, 200);
    h.stage().addChild(red);
    EXPECT_EQ(h.pixel({100, 200}), 0xFF0000u);
    // The quad covers x from 100 up to but not including 140, and y from 200 up to 220, so 139.5
    // is still red and 140 shows the stage.
    EXPECT_EQ(h.pixel({139.5, 219.5}), 0xFF0000u);
    EXPECT_EQ(h.pixel({140, 200}), 0x336699u);
    EXPECT_EQ(h.pixel({-1, 0}), std::nullopt);
    // The stage is 960 high, so y runs from 0 to just under 960; a point outside has no colour.
    EXPECT_EQ(h.pixel({0, 960}), std::nullopt);
}

}  // namespace
