/*
 * Checks how pop-ups and their overlays are stacked on the stage, which touches they hold back,
 * and what is cleaned up when they go. The manager keeps its list of pop-ups and its overlay
 * factory statically, so the scene clears both when it ends. A button filling the stage counts the
 * taps that get through, which is how blocking is observed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;
using platform::ui::PopUpManager;
using uitest::UiScene;

namespace {

// A stage whose real height (960) is not the design height of 1136, with a button under
// whatever pops up.
struct PopUpScene : UiScene {
    Ref<Button> under = makeRef<Button>(640, 960);
    int underTaps = 0;
    PopUpScene() {
        stage->addChild(under);
        under->addEventListener(Event::TRIGGERED, [this](Event&) { ++underTaps; });
    }
    // Runs while the stage still exists. The factory goes first, since it may capture a test's
    // locals by reference.
    ~PopUpScene() {
        PopUpManager::setOverlayFactory(nullptr);
        while (PopUpManager::popUpCount() > 0) {
            // Relies on the topmost child being a pop-up, which holds because these tests add
            // nothing to the stage after one.
            auto* top = stage->getChildAt(stage->numChildren() - 1);
            PopUpManager::removePopUp(top);
        }
    }
    static Ref<Sprite> panel(const char* name, double w, double h) {
        auto p = makeRef<Sprite>();
        p->setName(name);
        p->addChild(makeRef<Quad>(w, h));
        return p;
    }
};

TEST(PopUpManager, ModalPopUpsStackAndCloseInOrder) {
    PopUpScene s;
    int overlaysMade = 0;
    PopUpManager::setOverlayFactory([&] {
        ++overlaysMade;
        // Made at 10 x 10 on purpose: the manager is expected to stretch it to the stage.
        auto veil = makeRef<Quad>(10, 10, 0x000000);
        veil->setAlpha(0.8);
        veil->setName("veil");
        return veil;
    });
    auto first = s.panel("first", 540, 600);
    auto second = s.panel("second", 400, 300);
    PopUpManager::addPopUp(first);
    PopUpManager::addPopUp(second);
    EXPECT_EQ(overlaysMade, 2);
    EXPECT_EQ(PopUpManager::popUpCount(), 2);
    EXPECT_FALSE(PopUpManager::isTopLevelPopUp(first.get()));
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(second.get()));

    // Each lies centred over its own veil; the veil covers the real stage.
    int top = s.stage->numChildren() - 1;
    EXPECT_EQ(s.stage->getChildAt(top), second.get());
    EXPECT_EQ(s.stage->getChildAt(top - 1)->name(), "veil");
    EXPECT_EQ(s.stage->getChildAt(top - 2), first.get());
    EXPECT_DOUBLE_EQ(s.stage->getChildAt(top - 1)->height(), 960);
    EXPECT_DOUBLE_EQ(s.stage->getChildAt(top - 1)->width(), 640);
    EXPECT_EQ(second->x(), 120);
    // (960 - 300) / 2; the design height of 1136 would give 418.
    EXPECT_EQ(second->y(), 330);
    EXPECT_EQ(first->y(), 180);

    // Nothing under the veils takes a tap, even at the bottom of the real stage.
    s.tap({5, 955});
    EXPECT_EQ(s.underTaps, 0);

    PopUpManager::removePopUp(second.get());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(first.get()));
    EXPECT_EQ(s.stage->getChildAt(s.stage->numChildren() - 1), first.get());
    // The first pop-up's own veil is still there and goes on blocking.
    s.tap({5, 955});
    EXPECT_EQ(s.underTaps, 0);

    PopUpManager::removePopUp(first.get(), true);
    EXPECT_EQ(PopUpManager::popUpCount(), 0);
    EXPECT_EQ(s.stage->numChildren(), 1);
    s.tap({5, 955});
    EXPECT_EQ(s.underTaps, 1);
}

TEST(PopUpManager, WithoutAFactoryAnInvisibleBlockerStillStopsTouches) {
    PopUpScene s;
    auto dialog = s.panel("dialog", 100, 100);
    PopUpManager::addPopUp(dialog);
    // The dialog is centred, at 270, 430, so the tap falls well outside it.
    s.tap({5, 5});
    EXPECT_EQ(s.underTaps, 0);
    PopUpManager::removePopUp(dialog.get());
}

TEST(PopUpManager, APopUpTakenOffTheStageOtherwiseIsForgotten) {
    PopUpScene s;
    auto dialog = s.panel("dialog", 100, 100);
    PopUpManager::addPopUp(dialog, true, false);
    EXPECT_EQ(dialog->x(), 0);  // not centred
    // The manager is not told; it has to notice the removal by itself.
    dialog->removeFromParent();
    EXPECT_FALSE(PopUpManager::isPopUp(dialog.get()));
    EXPECT_EQ(s.stage->numChildren(), 1);  // its overlay went with it
}

TEST(PopUpManager, ANonModalPopUpLetsTouchesThroughAroundIt) {
    PopUpScene s;
    auto strip = s.panel("strip", 640, 80);
    PopUpManager::addPopUp(strip, false, false);
    s.tap({5, 500});
    EXPECT_EQ(s.underTaps, 1);
    // Adding the same object twice must not list it twice, or one removal would leave an entry
    // behind.
    PopUpManager::addPopUp(strip, false, false);  // again: still one pop-up
    EXPECT_EQ(PopUpManager::popUpCount(), 1);
    EXPECT_EQ(s.stage->numChildren(), 2);
}

}  // namespace
