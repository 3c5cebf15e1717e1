/*
 * Drives the shared confirm dialog on a test stage and checks its layout, its answers and its
 * place among other modals. A call to show builds the box, adds it as a pop-up over a veil and
 * counts it in ModalStack; terminate, or a tap on the close button, undoes all of that. Taps go
 * through the scene's harness, so they meet whatever lies on top, as a player's touch would. The
 * dialog, the stack and the overlay factory are static state shared by the tests, which is why
 * each test ends by resetting them.
 */
#include "game/view/component/ConfirmDialog.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/utils/ModalStack.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::ConfirmDialog;
using game::ModalStack;
using platform::core::makeRef;
using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::Rectangle;
using platform::display::TextField;
using platform::ui::PopUpManager;

// The scene is a member, so it is built before SetUp and destroyed after TearDown. The resets
// therefore still run while the stage exists.
class ConfirmDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The veil starts as a quad of 8 by 8 and gets its real size only when a pop-up is shown.
        // Its name lets the tests find it on the stage.
        PopUpManager::setOverlayFactory([] {
            auto veil = makeRef<Quad>(8, 8, 0x000000);
            veil->setAlpha(game::Root::POP_UP_OVERLAY_ALPHA);
            veil->setName("veil");
            return veil;
        });
    }
    void TearDown() override {
        ConfirmDialog::reset();
        ModalStack::reset();
        PopUpManager::setOverlayFactory(nullptr);
    }
    ConfirmDialog& dialog() { return ConfirmDialog::getInstance(); }
    DisplayObject* part(const char* name) { return scene.harness.find(name); }
    // Collects the buttons found on the stage at the moment of the call. Being a set, it compares
    // without regard to the order in which they were added.
    std::set<std::string> buttons() {
        std::set<std::string> names;
        for (const char* name : {"noBtn", "yesBtn", "closeBtn"})
            if (part(name)) names.insert(name);
        return names;
    }
    // Gives the bounds in the dialog's own coordinates, so the numbers do not depend on where the
    // dialog is centred. Call it only for a part that is on show.
    Rectangle inDialog(const char* name) { return part(name)->bounds(&dialog()); }

    sharedui::SharedUiScene scene;
};

// The first two fields say which callbacks are passed to show; the last holds the buttons expected
// for them.
struct ButtonSet {
    bool cancel, confirm;
    std::set<std::string> shown;
};

TEST_F(ConfirmDialogTest, TheCallbacksGivenChooseTheButtons) {
    const std::vector<ButtonSet> sets = {
        {false, false, {"closeBtn"}},
        {true, false, {"noBtn"}},
        {false, true, {"yesBtn"}},
        {true, true, {"noBtn", "yesBtn"}},
    };
    for (const ButtonSet& set : sets) {
        SCOPED_TRACE(std::to_string(set.cancel) + "/" + std::to_string(set.confirm));
        // An empty Callback stands for an answer that is not offered. With both empty, the dialog
        // falls back to its close button, so there is always a way out.
        dialog().show("Build here?", set.cancel ? [] {} : ConfirmDialog::Callback(),
                      set.confirm ? [] {} : ConfirmDialog::Callback());
        EXPECT_EQ(buttons(), set.shown);
        dialog().terminate();
        // The dialog object is reused for the next set, so terminate has to remove every child or
        // old buttons would show up again.
        EXPECT_EQ(dialog().numChildren(), 0);
    }
}

TEST_F(ConfirmDialogTest, BoxPanelTextAndButtonsSitWhereTheGameAlertHasThem) {
    dialog().show(
        "Line one\nLine two", [] {}, [] {});
    // Five children are the outline, the panel, the text and two buttons. The first two are
    // fetched by index, so their order counts: the outline lies at the back and the panel is drawn
    // over it.
    ASSERT_EQ(dialog().numChildren(), 5);
    auto* outline = dynamic_cast<Quad*>(dialog().getChildAt(0));
    auto* panel = dynamic_cast<Quad*>(dialog().getChildAt(1));
    ASSERT_TRUE(outline && panel);
    EXPECT_EQ(outline->bounds(&dialog()), (Rectangle{0, 0, 512, 260}));
    EXPECT_EQ(outline->color(), 0x333333u);
    // The panel leaves a rim of 6 on each side of the outline: 512 - 12 is 500 and 260 - 12 is
    // 248.
    EXPECT_EQ(panel->bounds(&dialog()), (Rectangle{6, 6, 500, 248}));
    EXPECT_EQ(panel->color(), 0xDBDBDBu);

    auto* text = dynamic_cast<TextField*>(part("confirmText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bounds(&dialog()), (Rectangle{16, 10, 480, 248}));
    EXPECT_EQ(text->fontName(), "ko");
    EXPECT_EQ(text->fontSize(), 24);
    EXPECT_EQ(text->color(), 0x000000u);
    EXPECT_EQ(text->hAlign(), platform::display::HAlign::Center);
    EXPECT_EQ(text->vAlign(), platform::display::VAlign::Center);
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"Line one", "Line two"}));
    // The used size equals the size asked for, so the two lines fit without being shrunk.
    EXPECT_EQ(text->usedFontSize(), 24);

    EXPECT_EQ(inDialog("noBtn").x, 36);
    EXPECT_EQ(inDialog("noBtn").y, 224);
    EXPECT_EQ(inDialog("yesBtn").x, 276);
    EXPECT_EQ(inDialog("yesBtn").y, 224);
    EXPECT_LT(inDialog("noBtn").right(), inDialog("yesBtn").x);

    dialog().terminate();
    dialog().show("Closed by its own button.");
    Rectangle close = inDialog("closeBtn");
    // The close button is centred on the panel's right edge, 6 + 500, and on the outline's top
    // edge, so part of it sticks out of the box.
    EXPECT_DOUBLE_EQ(close.x + close.width / 2, 506);
    EXPECT_DOUBLE_EQ(close.y + close.height / 2, 0);
}

// An answer button runs its callback and nothing more. Closing is left to the callback: the first
// one only counts, and the dialog stays up with the flag set.
TEST_F(ConfirmDialogTest, EachAnswerRunsOnlyItsCallbackAndTheDialogStaysUpUntilItCloses) {
    int cancelled = 0, confirmed = 0;
    dialog().show(
        "Demolish?", [&] { ++cancelled; }, [&] { ++confirmed; });
    ASSERT_TRUE(scene.harness.tap("noBtn"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(PopUpManager::isPopUp(&dialog()));
    EXPECT_TRUE(ModalStack::isWindowOpen());

    // This show comes while the dialog is still open, so it replaces the old callbacks. The new
    // confirm callback closes the dialog from inside its own tap, which show and the button must
    // survive.
    dialog().show(
        "Demolish?", [&] { ++cancelled; },
        [&] {
            ++confirmed;
            ConfirmDialog::getInstance().terminate();
        });
    ASSERT_TRUE(scene.harness.tap("yesBtn"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(PopUpManager::isPopUp(&dialog()));
    EXPECT_EQ(dialog().stage(), nullptr);
    EXPECT_FALSE(ModalStack::isWindowOpen());
}

TEST_F(ConfirmDialogTest, TheCloseButtonClosesItAndClearsTheFlag) {
    game::LocalSaveData::isEffectOn(true);
    ConfirmDialog& shared = dialog();
    // The shared instance is fetched before this count, so that creating it is not taken for a
    // leak.
    const long liveBefore = platform::core::RefCounted::liveCount();
    shared.show("Not enough money.");
    EXPECT_TRUE(ModalStack::isWindowOpen());
    ASSERT_TRUE(scene.harness.tap("closeBtn"));
    EXPECT_FALSE(ModalStack::isWindowOpen());
    EXPECT_FALSE(PopUpManager::isPopUp(&dialog()));
    EXPECT_EQ(dialog().numChildren(), 0);
    EXPECT_EQ(part("veil"), nullptr);
    // One frame passes before the count is compared, so that objects released during a frame are
    // gone by then.
    scene.harness.frame();
    EXPECT_EQ(platform::core::RefCounted::liveCount(), liveBefore) << "closing leaks nothing";
}

TEST_F(ConfirmDialogTest, ANewShowStartsFromNothingAndASecondShowReplacesTheFirst) {
    dialog().show(
        "First", [] {}, [] {});
    dialog().terminate();
    dialog().show("Second");
    // Four children are the outline, the panel, the text and a single button.
    EXPECT_EQ(dialog().numChildren(), 4);
    EXPECT_EQ(buttons(), (std::set<std::string>{"closeBtn"}));
    EXPECT_EQ(dynamic_cast<TextField*>(part("confirmText"))->text(), "Second");

    // There is no terminate before this call. The pop-up count and the stack count must both stay
    // at 1, or one close would leave the flag set.
    dialog().show(
        "Third", [] {}, nullptr);
    EXPECT_EQ(dialog().numChildren(), 4);
    EXPECT_EQ(buttons(), (std::set<std::string>{"noBtn"}));
    EXPECT_EQ(PopUpManager::popUpCount(), 1);
    EXPECT_EQ(ModalStack::count(), 1);
}

TEST_F(ConfirmDialogTest, TheFlagClearsOnlyWhenTheLastModalCloses) {
    auto alert = makeRef<Quad>(300, 200, 0xFFFFFF);
    ModalStack::open(alert);
    dialog().show(
        "Over the alert", [] {}, [] {});
    EXPECT_EQ(ModalStack::count(), 2);
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(&dialog()));
    dialog().terminate();
    EXPECT_TRUE(ModalStack::isWindowOpen()) << "the alert beneath is still up";
    EXPECT_TRUE(PopUpManager::isTopLevelPopUp(alert.get()));

    dialog().show("Again");
    // Here the lower modal closes first. The flag depends on how many are still open and not on
    // the order of closing, so it holds until the dialog goes too.
    ModalStack::close(alert.get());
    EXPECT_TRUE(ModalStack::isWindowOpen());
    ASSERT_TRUE(scene.harness.tap("closeBtn"));
    EXPECT_FALSE(ModalStack::isWindowOpen());
}

TEST_F(ConfirmDialogTest, AModalTakenOffTheStageSomeOtherWayNoLongerCounts) {
    auto alert = makeRef<Quad>(300, 200, 0xFFFFFF);
    ModalStack::open(alert);
    EXPECT_TRUE(ModalStack::isWindowOpen());
    // This bypasses ModalStack::close, yet the flag must not stay set for a modal that has left
    // the stage.
    alert->removeFromParent();
    EXPECT_FALSE(ModalStack::isWindowOpen());
}

TEST_F(ConfirmDialogTest, TheVeilCoversTheRealStageHeightAndTakesTheTouchesBeneath) {
    int beneath = 0;
    auto button = makeRef<platform::display::Button>(600, 80);
    // The button spans y 870 to 950, well below the dialog, so a tap at 320, 900 would trigger it
    // if the veil did not take the touch.
    button->setPosition(20, 870);
    button->addEventListener(platform::display::Event::TRIGGERED, [&](auto&) { ++beneath; });
    scene.stage().addChild(button);
    dialog().show("Centred on a stage of 960.");
    DisplayObject* veil = part("veil");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->bounds(&scene.stage()), (Rectangle{0, 0, 640, 960}));
    scene.harness.tap({320, 900});
    EXPECT_EQ(beneath, 0);
    // Centred on the stage by its whole look, the close button included.
    Rectangle box = dialog().bounds(&scene.stage());
    EXPECT_NEAR(box.x + box.width / 2, 320, 0.5);
    EXPECT_NEAR(box.y + box.height / 2, 480, 0.5);
}

TEST_F(ConfirmDialogTest, AnotherInstanceShowsNothing) {
    // Only the object from getInstance may show. Any other one writes a message to stderr and
    // returns without adding children or opening a modal.
    auto stray = makeRef<ConfirmDialog>();
    ::testing::internal::CaptureStderr();
    stray->show("Not the shared one");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("use getInstance() first."),
              std::string::npos);
    EXPECT_EQ(stray->numChildren(), 0);
    EXPECT_FALSE(ModalStack::isWindowOpen());
}

}  // namespace
