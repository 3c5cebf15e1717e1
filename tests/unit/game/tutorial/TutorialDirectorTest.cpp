/*
 * Drives the tutorial director through a fake game and a real display layer. Starting a tutorial
 * puts a dialog and a touch blocker on the layer. Taps on the blocker move through the talk rows,
 * and a row with a finger waits until the matching control reports its step. The tests read the
 * outcome from the director's cursor, the names of the layer's children and the values the fake
 * game keeps.
 */
#include "game/tutorial/TutorialDirector.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/tutorial/TutorialProgress.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

// Two talks, a finger on the lobby's applicants, a last talk and the closing row.
const TableDocument& firstSteps() {
    static const TableDocument table(R"(<t>
        <dialog><id>1001</id><char>jesica</char><lines>, hello.</lines></dialog>
        <dialog><id>1001</id><char>jesica</char><lines>Tap the lobby.</lines></dialog>
        <dialog><id>1001</id><char>system</char><indicate>1</indicate></dialog>
        <dialog><id>1001</id><char>jesica</char><lines>Well done.</lines></dialog>
        <dialog><id>9999</id></dialog></t>)",
                                     "firstSteps");
    return table;
}
// Rows count from 0, so this is the third one, the system row with the finger. It must follow any
// change to the table above.
constexpr int32_t kPointingRow = 2;

// Gives the director the little it asks of the game, with fixed sizes and a plain sprite as the
// overlay. What a test needs to set or read is a public field.
class FakeGame : public TutorialDirector::Game {
public:
    const TableDocument* dialogTable() const override { return &firstSteps(); }
    // Returned by reference, because the director writes the new state here when a tutorial ends.
    int32_t& tutorialOn() override { return on; }
    platform::display::Sprite& overlay() override { return *layer; }
    double stageHeight() const override { return 1136; }
    double adStrip() const override { return 0; }
    double bottomBarTop() const override { return 1036; }
    double centredPanelTop(double) const override { return 268; }
    std::string ceoName() const override { return "Robin"; }
    // There is no list in these tests, so the director has to cope with null here.
    platform::ui::ScrollContainer* list(ScrollEffect) override { return nullptr; }
    bool firstProjectUnderWay() const override { return projectUnderWay; }
    bool secondFloorClosed() const override { return floorClosed; }
    void dismissQuestions() override {}
    // Counts the calls instead of setting a flag, so a bonus started twice would show.
    void startBeginnersHour() override { ++beginnersHours; }

    int32_t on = TutorialProgress::FIRST_STEPS_ON;
    bool projectUnderWay = false, floorClosed = false;
    int beginnersHours = 0;
    // The reference keeps the layer alive for as long as the fake, since overlay() hands out a
    // bare reference to it.
    platform::core::Ref<platform::display::Sprite> layer =
        platform::core::makeRef<platform::display::Sprite>();
};

class TutorialDirectorTest : public testing::Test {
protected:
    // Looks among the layer's direct children, so a piece that is hidden but not removed still
    // counts as shown.
    bool shown(const char* name) { return game.layer->getChildByName(name) != nullptr; }
    void tap() {
        auto* blocker = game.layer->getChildByName("tutorialBlockQuad");
        // A fatal check leaves this helper but not the test that called it. It keeps a missing
        // blocker from being used below.
        ASSERT_NE(blocker, nullptr);
        // The finger is lifted where it went down, so this is a tap and not a drag. It is sent
        // straight to the blocker, without any hit test.
        TouchEvent lifted(TouchPhase::Ended, {320, 500}, {320, 500}, blocker);
        blocker->dispatchEvent(lifted);
    }
    // Without a dialog there is no text object, and the result is then an empty string.
    std::string line() { return director.lineText() ? director.lineText()->text() : ""; }

    FakeGame game;
    // Declared after the game because it holds a reference to it. Members are destroyed in reverse
    // order, so the director goes first while the layer still exists.
    TutorialDirector director{game};
};

TEST_F(TutorialDirectorTest, TapsTellTheTalkThePointedControlMovesItOnAndTheLastTapEndsIt) {
    director.tutorialStart(TutorialProgress::FIRST_STEPS);
    // The table's line is ", hello." and the CEO's name is put in front of it.
    EXPECT_EQ(line(), "Robin, hello.");  // the first row greets the CEO
    tap();
    EXPECT_EQ(line(), "Tap the lobby.");
    tap();
    EXPECT_EQ(director.dialogStartOrder, kPointingRow);
    EXPECT_TRUE(shown("fingerImg"));
    // The blocker no longer covers everything, since the pointed control must be reachable.
    EXPECT_FALSE(director.isBlockAll);

    // Reports the control the finger is on, which moves from row 2 to the talk in row 3 and takes
    // the finger away.
    director.tutorialStep(TutorialSite::LOBBY_APPLICANTS);
    EXPECT_EQ(line(), "Well done.");
    EXPECT_FALSE(shown("fingerImg"));
    // The bonus must wait for the tutorial's end, which is one more tap away.
    EXPECT_EQ(game.beginnersHours, 0);

    // The next row is 9999, another id, so this tap closes the tutorial and clears the overlay.
    tap();
    EXPECT_EQ(director.tutorialDialogId, 0);
    EXPECT_FALSE(shown("tutorialBlockQuad"));
    EXPECT_FALSE(shown("tutorialDialogText"));
    EXPECT_EQ(game.on, TutorialProgress::TABS_OR_CAMPUS_ON);
    EXPECT_EQ(game.beginnersHours, 1);
}

TEST_F(TutorialDirectorTest, OnlyTheControlTheFingerPointsAtMovesItOn) {
    struct Case {
        const char* what;
        int32_t on;
        TutorialSite site;
        int32_t rowAfter;
    } cases[] = {
        {"the pointed control", TutorialProgress::FIRST_STEPS_ON, TutorialSite::LOBBY_APPLICANTS,
         kPointingRow + 1},
        {"another control", TutorialProgress::FIRST_STEPS_ON, TutorialSite::HIRE_BUTTON,
         kPointingRow},
        {"no tutorial on", TutorialProgress::OFF, TutorialSite::LOBBY_APPLICANTS, kPointingRow},
    };
    for (const Case& c : cases) {
        game.on = c.on;
        // Each case starts again at the pointing row, so a step made by the case before does not
        // carry over.
        director.tutorialStart(TutorialProgress::FIRST_STEPS, kPointingRow);
        director.tutorialStep(c.site);
        EXPECT_EQ(director.dialogStartOrder, c.rowAfter) << c.what;
    }
}

TEST_F(TutorialDirectorTest, ADirectorGoneLeavesNoListenerOnItsBlocker) {
    // Held by pointer so that it can be destroyed while the game and its layer live on.
    auto gone = std::make_unique<TutorialDirector>(game);
    gone->tutorialStart(TutorialProgress::FIRST_STEPS);
    // An own reference keeps the blocker alive after the director is gone, so it can still be
    // asked about its listeners.
    const platform::core::Ref<platform::display::DisplayObject> blocker(
        game.layer->getChildByName("tutorialBlockQuad"));
    ASSERT_TRUE(blocker);
    // Without this the last check would also pass for a blocker that never had a listener.
    ASSERT_TRUE(blocker->hasEventListener(TouchEvent::TOUCH));
    gone.reset();
    EXPECT_FALSE(blocker->hasEventListener(TouchEvent::TOUCH));
}

TEST_F(TutorialDirectorTest, AFinishStepIsPassedOnceWhatItWouldFinishIsDone) {
    struct Case {
        TutorialSite site;
        // The project sites look at projectUnderWay alone and the build sites at floorClosed
        // alone. The other flag varies between cases to show that it has no say.
        bool projectUnderWay, floorClosed, finished;
    } cases[] = {
        {TutorialSite::PROJECT_FINISH_NOW, true, false, false},
        {TutorialSite::PROJECT_FINISH_YES, true, true, false},
        {TutorialSite::PROJECT_FINISH_NOW, false, true, true},
        {TutorialSite::PROJECT_FINISH_YES, false, false, true},
        {TutorialSite::BUILD_FINISH_NOW, false, true, false},
        {TutorialSite::BUILD_FINISH_YES, true, true, false},
        {TutorialSite::BUILD_FINISH_NOW, true, false, true},
        {TutorialSite::BUILD_FINISH_YES, false, false, true},
        {TutorialSite::HIRE_YES, false, false, false},  // nothing to finish there
    };
    // The question is asked without starting a tutorial, so the answer rests on the site and the
    // game's two flags.
    for (const Case& c : cases) {
        game.projectUnderWay = c.projectUnderWay;
        game.floorClosed = c.floorClosed;
        EXPECT_EQ(director.finishedAlready(c.site), c.finished)
            << static_cast<int>(c.site) << " " << c.projectUnderWay << c.floorClosed;
    }
}

}  // namespace
}  // namespace game
