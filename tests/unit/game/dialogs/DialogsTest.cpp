/*
 * Runs alerts and yes/no questions on a test stage and checks how they pile up, close and answer.
 * Taps and back key presses go in through the scene's harness; what comes out is read from the
 * newest alert's members, the ModalStack count and the answers the callbacks write down. Each open
 * alert or question adds one to that count. The callbacks read the fixture's flags when they are
 * called, so a test can change playing_ or tutorial_ halfway.
 */
#include "game/dialogs/Dialogs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/dialogs/AlertQuestion.hpp"
#include "game/utils/ModalStack.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::Dialogs;
using game::ModalStack;

// ModalStack is shared state outside the fixture, so it is reset before and after each test.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ModalStack::reset(); }
    void TearDown() override {
        // A test may already have destroyed the dialogs, hence the check.
        if (dialogs_) dialogs_->removeAlert();
        ModalStack::reset();
    }

    // In order: what yes does, what no does, whether a session plays, whether a tutorial leads,
    // and the stage to draw on. The callbacks hold `this`, so they are valid only as long as the
    // fixture.
    Dialogs::Wiring wiring() {
        return {[this](const Dialogs::Question& q) { answers_.push_back("yes " + q.param2); },
                [this](const Dialogs::Question& q) { answers_.push_back("no " + q.param2); },
                [this] { return playing_; }, [this] { return tutorial_; },
                [this] { return &scene_.stage(); }};
    }

    // Taps the newest alert's close button where it is; a tap by name would find the oldest.
    void closeNewestAlert() {
        ASSERT_TRUE(dialogs_->closeBtnOnAlert);
        auto b = dialogs_->closeBtnOnAlert->bounds(&scene_.stage());
        scene_.harness.tap(platform::display::Point{b.x + b.width / 2, b.y + b.height / 2});
    }
    // The name travels in param2 and comes back in the recorded answer: ask("newer") followed by a
    // decline gives "no newer".
    void ask(const std::string& name) {
        game::Dialogs::Question question;
        question.param2 = name;
        dialogs_->alertQuestion(name, question);
    }
    std::string newestAlert() const {
        return dialogs_->alertText ? dialogs_->alertText->text() : "";
    }

    sharedui::SharedUiScene scene_{{"graphics", "ui_ko", "sound"}, 1280};
    game::GameSounds sounds_{{[] { return true; }, [] { return false; }, [] { return false; }}};
    std::vector<std::string> answers_;
    bool playing_ = true, tutorial_ = false;
    // Declared last, so it is built after and destroyed before the scene, sounds and flags that it
    // reaches.
    std::unique_ptr<Dialogs> dialogs_ = std::make_unique<Dialogs>(sounds_, wiring());
};

TEST_F(DialogsTest, AlertsStackAndEachClosesItself) {
    dialogs_->alert("first");
    dialogs_->alert("second");
    EXPECT_EQ(newestAlert(), "second");
    EXPECT_TRUE(dialogs_->alertText->autoScale());

    // Closing "second" must point the public members back at "first", which is still open beneath
    // it.
    closeNewestAlert();
    EXPECT_EQ(ModalStack::count(), 1);
    EXPECT_EQ(newestAlert(), "first");
    closeNewestAlert();
    EXPECT_EQ(ModalStack::count(), 0);
    // With the last alert gone, all five members are empty again instead of holding parts of a
    // closed box.
    EXPECT_FALSE(dialogs_->alertText || dialogs_->alertQuad || dialogs_->closeBtnOnAlert ||
                 dialogs_->alertBlockQuad || dialogs_->alertOutlineQuad);

    // The update message cannot be closed; only the market's redraw takes alerts down.
    dialogs_->alert("update", false);
    EXPECT_FALSE(dialogs_->closeBtnOnAlert->visible());
    dialogs_->alert("other");
    // The tap closes "other", which lies on top; the update message under it is what keeps the
    // count at 1.
    closeNewestAlert();
    EXPECT_EQ(ModalStack::count(), 1);
    dialogs_->removeAlert();
    EXPECT_EQ(ModalStack::count(), 0);
}

TEST_F(DialogsTest, DimLayerCoversTheWholeStageAndTheBoxSitsInPlace) {
    dialogs_->alert("message");
    ASSERT_TRUE(dialogs_->alertBlockQuad);
    auto dim = dialogs_->alertBlockQuad->bounds(&scene_.stage());
    EXPECT_EQ(dim.height, 1280);
    EXPECT_EQ(dim.width, 640);
    auto frame = dialogs_->alertOutlineQuad->bounds(&scene_.stage());
    EXPECT_EQ(frame.x, 64);
    EXPECT_EQ(frame.y, 360);
    // Nothing beneath takes a touch while it is up.
    EXPECT_EQ(scene_.harness.tap({20, 1270}), dialogs_->alertBlockQuad.get());
}

TEST_F(DialogsTest, ALostRequestIsToldOnceAndOnlyWhileASessionPlays) {
    const std::string& retry = game::Root::SYS_TXT["ALERT_ERR_RETRY"];
    playing_ = false;
    dialogs_->alertRequestFailed();
    EXPECT_EQ(ModalStack::count(), 0);

    playing_ = true;
    dialogs_->alert("news");
    // Two failures in a row add one message: "news" and a single retry text make a count of 2.
    dialogs_->alertRequestFailed();
    dialogs_->alertRequestFailed();
    EXPECT_EQ(ModalStack::count(), 2);
    EXPECT_EQ(newestAlert(), retry);
    closeNewestAlert();
    EXPECT_EQ(newestAlert(), "news");

    dialogs_->alertRefused();
    EXPECT_EQ(newestAlert(), game::Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
}

TEST_F(DialogsTest, TheBackKeyDeclinesTheNewestQuestionOnly) {
    dialogs_->alert("first");
    ask("older");
    ask("newer");
    EXPECT_EQ(ModalStack::count(), 3);
    // questions() runs from oldest to newest, so back() is "newer" and front() is "older".
    EXPECT_TRUE(dialogs_->isNewestQuestion(dialogs_->questions().back().get()));
    EXPECT_FALSE(dialogs_->isNewestQuestion(dialogs_->questions().front().get()));

    // A tutorial that leads keeps its question up, though the key is taken.
    tutorial_ = true;
    // pressBack returns true when something took the key, which says nothing about whether a
    // question closed.
    EXPECT_TRUE(scene_.harness.pressBack());
    EXPECT_EQ(ModalStack::count(), 3);
    tutorial_ = false;

    EXPECT_TRUE(scene_.harness.pressBack());
    EXPECT_EQ(answers_, std::vector<std::string>{"no newer"});
    EXPECT_TRUE(scene_.harness.pressBack());
    EXPECT_EQ(answers_, (std::vector<std::string>{"no newer", "no older"}));
    EXPECT_TRUE(dialogs_->questions().empty());
    // The alert stays; the back key is not for it.
    EXPECT_FALSE(scene_.harness.pressBack());
    EXPECT_EQ(ModalStack::count(), 1);
}

TEST_F(DialogsTest, EachQuestionIsAnsweredOnceByItsOwnButtons) {
    ask("under");
    ask("over");
    // The one beneath answers for itself, once; the one over it stays up.
    auto under = dialogs_->questions().front();
    // `under` is a copied reference, so the question object outlives its removal from the list.
    // The call to no() after yes() must then change nothing.
    under->yes();
    under->no();
    EXPECT_EQ(answers_, std::vector<std::string>{"yes under"});
    EXPECT_EQ(ModalStack::count(), 1);
    EXPECT_TRUE(scene_.harness.tap("noBtn"));
    EXPECT_EQ(answers_, (std::vector<std::string>{"yes under", "no over"}));
    EXPECT_EQ(ModalStack::count(), 0);
}

TEST_F(DialogsTest, QuestionsLeftAfterTheDialogsGoReachNothing) {
    ask("left");
    // Both copies keep their objects alive past the reset below. The question's callbacks and the
    // button's listener lead back to the destroyed dialogs, so answering must record nothing and
    // the listener must be gone.
    auto left = dialogs_->questions().back();
    dialogs_->alert("stays");
    auto closeBtn = dialogs_->closeBtnOnAlert;
    dialogs_.reset();
    left->yes();
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(closeBtn->hasEventListener(platform::display::Event::TRIGGERED));
}

}  // namespace
