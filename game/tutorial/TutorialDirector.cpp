// The secretary's box at the bottom of the screen, over a blocker that turns every tap into the
// next line; the end of each tutorial and what it opens next.
#include "game/tutorial/TutorialDirector.hpp"

#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/tutorial/TutorialProgress.hpp"
#include "game/view/component/TouchBlockQuad.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/story/SpeechBox.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kFaceScale = 9, kFaceFps = 2;
// Down to the white panel's bottom edge.
constexpr double kFaceClipHeight = SpeechBox::HEIGHT - 2 * SpeechBox::INSET - SpeechBox::FACE_Y;
// The line's left edge: the face keeps to the left of it.
constexpr double kTextX = 160;
constexpr double kPieceSide = 10;

// Detaches each piece and clears the caller's reference to it. Empty references are passed over,
// so pieces that were never made, or are already gone, need no check by the caller.
template <typename... Pieces>
void takeOff(Pieces&... pieces) {
    auto drop = [](auto& piece) {
        if (!piece) return;
        piece->removeFromParent(true);
        piece = nullptr;
    };
    (drop(pieces), ...);
}

}  // namespace

// Builds the box and blockers afresh at one row of the script. A dialogOrder of -1 looks up the
// dialog's first row; any other value is taken as the row itself. The row's text is set whatever
// its kind, so a caller landing on a pointing row must follow with showTutorialRow to get the
// finger.
void TutorialDirector::tutorialStart(int32_t dialogId, int32_t dialogOrder) {
    const TableDocument* table = game_.dialogTable();
    if (!table) return;
    const TutorialScript script(*table);
    const std::optional<int32_t> at =
        dialogOrder == -1 ? script.firstRowOf(dialogId) : std::optional(dialogOrder);
    // A tutorial the script does not hold starts nothing.
    if (!at) return;
    // Done only once a row is known, so a failed lookup leaves the box on screen as it was.
    removeTutorialDialogBox();
    tutorialDialogId = dialogId;
    dialogStartOrder = *at;
    // This is how a tutorial ends when it is moved on past its last row: the next row carries
    // another dialog's id.
    if (script.idAt(dialogStartOrder) != dialogId) return endTutorial(dialogId);

    const double height = game_.stageHeight();
    platform::display::Sprite& over = game_.overlay();
    SpeechBox box = SpeechBox::frame(over, SpeechBox::top(height, game_.adStrip()), "tutorial");
    tutorialBlackLine = box.blackLine;
    tutorialOutline = box.outline;
    tutorialInner = box.inner;
    // The box takes no touches of its own, which leaves a tap on it to the blocker.
    for (const QuadRef& quad : {tutorialBlackLine, tutorialOutline, tutorialInner})
        quad->setTouchable(false);
    jesicaFace = FigureArt::make("jesicaFace_", kFaceFps);
    // Without a picture the box is shown with no face, and the removal code allows for that.
    if (jesicaFace) {
        // The face stays inside the box's white panel, whatever the picture's height.
        auto frame = makeRef<platform::display::Sprite>();
        frame->setName("jesicaFaceBox");
        frame->setTouchable(false);
        frame->setPosition(SpeechBox::FACE_X, box.boxTop + SpeechBox::FACE_Y);
        frame->setClipRect(
            platform::display::Rectangle{0, 0, kTextX - SpeechBox::FACE_X, kFaceClipHeight});
        jesicaFace->setScale(kFaceScale);
        frame->addChild(jesicaFace);
        over.addChild(frame);
    }
    box.addLine(over, "tutorial");
    box.text->setName("tutorialDialogText");
    box.check->setName("dialogCheck");
    dialogText = box.text;
    dialogCheck = box.check;

    // The blockers cover the real stage, however tall the screen.
    tutorialBlockQuad = makeRef<TouchBlockQuad>(kStageWidth, height);
    tutorialBlockQuad->setName("tutorialBlockQuad");
    // Added after the box, and so above it in the overlay; the four pieces follow in turn.
    addOverDialogs(tutorialBlockQuad);
    for (QuadRef* piece :
         {&tutorialBlockQuad1, &tutorialBlockQuad2, &tutorialBlockQuad3, &tutorialBlockQuad4}) {
        *piece = makeRef<TouchBlockQuad>(kPieceSide, kPieceSide);
        (*piece)->setName("tutorialBlockPiece");
        addOverDialogs(*piece);
    }
    // Either the full blocker or the four pieces around a hole are visible, never both, so
    // isBlockAll must be set before the box is built.
    tutorialBlockQuad->setVisible(isBlockAll);
    for (const QuadRef& piece :
         {tutorialBlockQuad1, tutorialBlockQuad2, tutorialBlockQuad3, tutorialBlockQuad4})
        piece->setVisible(!isBlockAll);

    dialogText->setText(script.lineAt(dialogStartOrder, game_.ceoName()));
    // Only the full blocker listens, so a tap on one of the four pieces does not advance the
    // script.
    blockerTouch_ = platform::display::Subscription(
        *tutorialBlockQuad, TouchEvent::TOUCH, [this](Event& event) { onTutorialTouch(event); });
}

namespace {

// A finish-now button and the Yes of its cube question, pointed at one after the other.
struct FinishSteps {
    TutorialSite finishNow, yes;
};
constexpr FinishSteps kFinishSteps[] = {
    {TutorialSite::PROJECT_FINISH_NOW, TutorialSite::PROJECT_FINISH_YES},
    {TutorialSite::BUILD_FINISH_NOW, TutorialSite::BUILD_FINISH_YES},
};

// Either site of a pair finds the whole pair, so callers may pass the button or its Yes. Sites
// outside the table give null.
const FinishSteps* finishStepsOf(TutorialSite site) {
    for (const FinishSteps& steps : kFinishSteps)
        if (site == steps.finishNow || site == steps.yes) return &steps;
    return nullptr;
}

}  // namespace

// Acts on the end of a touch only, so one tap makes one step.
void TutorialDirector::onTutorialTouch(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    const TableDocument* table = game_.dialogTable();
    if (!touch || touch->phase() != TouchPhase::Ended || !table) return;
    const TutorialScript script(*table);
    // A pointing row is left by using its control, not by tapping. From a talk at row 12 a tap
    // goes to row 13; if that row points, a further tap shows row 13 again.
    if (script.kindAt(dialogStartOrder) != TutorialScript::Kind::POINTING) ++dialogStartOrder;
    if (script.idAt(dialogStartOrder) != tutorialDialogId) return endTutorial(tutorialDialogId);
    showTutorialRow(script);
}

// Brings the screen in line with the current row: a talk shows the box and its line, a quiet row
// changes nothing, and a pointing row hides the box and brings up the finger.
void TutorialDirector::showTutorialRow(const TutorialScript& script) {
    const TutorialScript::Kind kind = script.kindAt(dialogStartOrder);
    if (kind == TutorialScript::Kind::QUIET) return;
    const bool talk = kind == TutorialScript::Kind::TALK;
    for (const ObjectRef& piece :
         {ObjectRef(tutorialBlackLine), ObjectRef(tutorialOutline), ObjectRef(tutorialInner),
          ObjectRef(jesicaFace), ObjectRef(dialogCheck), ObjectRef(dialogText)})
        if (piece) piece->setVisible(talk);
    if (dialogText)
        dialogText->setText(talk ? script.lineAt(dialogStartOrder, game_.ceoName()) : "");
    if (talk) return;
    const int32_t indicate = script.indicateAt(dialogStartOrder);
    // If the work has already finished, there is nothing left to point at, so the script moves
    // past both finish steps instead of showing a finger.
    if (const PointingCase* pointing = PointingCases::find(tutorialDialogId, indicate);
        pointing && finishedAlready(pointing->site))
        if (const FinishSteps* steps = finishStepsOf(pointing->site))
            return passFinishSteps(script, steps->yes);
    showFinger(tutorialDialogId, indicate);
}

// Clears the box and the dialog id first, then lets TutorialProgress work out the new flags on a
// copy, which is written back field by field.
void TutorialDirector::endTutorial(int32_t dialogId) {
    removeTutorialDialogBox();
    tutorialDialogId = 0;
    // A reference, so the assignment below changes the game's own value.
    int32_t& isTutorialOn = game_.tutorialOn();
    TutorialProgress::State state{isTutorialOn, isStaffTutorialEnd, isBankTutorialEnd,
                                  isStockTutorialEnd, LocalSaveData::isCampusTutorialEnd()};
    const bool firstStepsDone = TutorialProgress::end(dialogId, state);
    isTutorialOn = state.isTutorialOn;
    isStaffTutorialEnd = state.isStaffTutorialEnd;
    isBankTutorialEnd = state.isBankTutorialEnd;
    isStockTutorialEnd = state.isStockTutorialEnd;
    // The campus flag lives in the local save rather than in a member, so it is written here for
    // its own tutorial and not copied back from the state.
    if (dialogId == TutorialProgress::CAMPUS) LocalSaveData::isCampusTutorialEnd(true);
    // Comes last, so the bonus hour starts with the new flags already in place.
    if (firstStepsDone) game_.startBeginnersHour();
}

// Moves on by one row and rebuilds the box there. Because of that step, a caller that wants row n
// must set dialogStartOrder to n - 1 beforehand. With atBegin the stepped value is not used, as
// the dialog's first row replaces it.
void TutorialDirector::goNextTutorial(int32_t dialogId, bool atBegin) {
    removeTutorialDialogBox();
    removeTutorialFinger();
    // Must come before tutorialStart, which reads it to choose the visible blocker.
    isBlockAll = true;
    ++dialogStartOrder;
    tutorialStart(dialogId, atBegin ? -1 : dialogStartOrder);
}

// Reports that a control was used. The script advances only if its current row expects that site,
// so using a control out of turn changes nothing.
void TutorialDirector::tutorialStep(TutorialSite site) {
    const TableDocument* table = game_.dialogTable();
    if (!table || game_.tutorialOn() == TutorialProgress::OFF) return;
    const TutorialScript script(*table);
    if (!TutorialProgress::expects(script, dialogStartOrder, tutorialDialogId, site)) return;
    goNextTutorial(tutorialDialogId);
}

// Tells from the game's state whether the work behind a finish step is over; sites that finish
// nothing are never counted as done.
bool TutorialDirector::finishedAlready(TutorialSite site) const {
    switch (site) {
        case TutorialSite::PROJECT_FINISH_NOW:
        case TutorialSite::PROJECT_FINISH_YES:
            return !game_.firstProjectUnderWay();
        case TutorialSite::BUILD_FINISH_NOW:
        case TutorialSite::BUILD_FINISH_YES:
            return !game_.secondFloorClosed();
        default:
            return false;
    }
}

// Handles work that ends while the script is still in its finish steps, and does nothing when the
// script is elsewhere.
void TutorialDirector::tutorialFinished(TutorialSite yes) {
    const TableDocument* table = game_.dialogTable();
    if (!table || game_.tutorialOn() == TutorialProgress::OFF) return;
    const TutorialScript script(*table);
    const FinishSteps* steps = finishStepsOf(yes);
    if (!steps) return;
    // The pointing table turns a site into its step number, and the script then gives the row that
    // has this number.
    const auto rowOf = [&](TutorialSite site) -> std::optional<int32_t> {
        const PointingCase* pointing = PointingCases::find(tutorialDialogId, site);
        return pointing ? script.pointingRowOf(tutorialDialogId, pointing->indicate) : std::nullopt;
    };
    // From the finger on the finish-now button to the one on its question's Yes.
    const auto first = rowOf(steps->finishNow), last = rowOf(steps->yes);
    // Both ends count, as do any rows between them: with the fingers at rows 20 and 22, a script
    // at row 20, 21 or 22 moves on, while one at 19 or 23 stays.
    if (!first || !last || dialogStartOrder < *first || dialogStartOrder > *last) return;
    passFinishSteps(script, steps->yes);
}

// Goes back from the question's Yes to the finish-now button, so the player is led to it again. It
// applies only while the Yes is the step expected.
void TutorialDirector::tutorialFinishRefused(TutorialSite yes) {
    const TableDocument* table = game_.dialogTable();
    if (!table || game_.tutorialOn() == TutorialProgress::OFF) return;
    const TutorialScript script(*table);
    const FinishSteps* steps = finishStepsOf(yes);
    if (!steps || !TutorialProgress::expects(script, dialogStartOrder, tutorialDialogId, yes))
        return;
    tutorialAgainAt(steps->finishNow);
}

void TutorialDirector::tutorialAgainAt(TutorialSite site) {
    const TableDocument* table = game_.dialogTable();
    if (!table || game_.tutorialOn() == TutorialProgress::OFF || tutorialDialogId == 0) return;
    const TutorialScript script(*table);
    const PointingCase* pointing = PointingCases::find(tutorialDialogId, site);
    const auto row =
        pointing ? script.pointingRowOf(tutorialDialogId, pointing->indicate) : std::nullopt;
    // The row before the finger is the talk that leads to it.
    if (!row || *row < 1) return;
    // goNextTutorial adds one, so this lands on the talk before the finger: for a finger at row 7
    // it sets 5 and starts at 6. Row 0 is turned away above because it would start at -1, which
    // tutorialStart takes as a request for the first row.
    dialogStartOrder = *row - 2;
    goNextTutorial(tutorialDialogId);
}

void TutorialDirector::passFinishSteps(const TutorialScript& script, TutorialSite yesSite) {
    // The clock may have been first: the finish-now button and its cube question went with
    // what they would finish, so the secretary goes on as after the cube finish.
    const PointingCase* yes = PointingCases::find(tutorialDialogId, yesSite);
    const auto row = yes ? script.pointingRowOf(tutorialDialogId, yes->indicate) : std::nullopt;
    if (!row) return;
    // Set to the Yes row itself, so that the step in goNextTutorial lands on the row after it.
    dialogStartOrder = *row;
    // An open question would otherwise stay up and ask about work that is already done.
    game_.dismissQuestions();
    goNextTutorial(tutorialDialogId);
}

void TutorialDirector::startFirstSteps() {
    // Set first because tutorialStart reads it when it shows the blockers.
    isBlockAll = true;
    tutorialStart(TutorialProgress::FIRST_STEPS);
    game_.tutorialOn() = TutorialProgress::FIRST_STEPS_ON;
}

void TutorialDirector::startCampusTutorial() {
    game_.tutorialOn() = TutorialProgress::TABS_OR_CAMPUS_ON;
    // Starts at the campus dialog's first row, whatever row an earlier tutorial stopped at.
    goNextTutorial(TutorialProgress::CAMPUS, true);
}

// Rebuilds the box at the same row without advancing, then applies the row's kind, which
// tutorialStart alone does not do.
void TutorialDirector::resumeTutorial() {
    const TableDocument* table = game_.dialogTable();
    if (!table || tutorialDialogId == 0) return;
    tutorialStart(tutorialDialogId, dialogStartOrder);
    showTutorialRow(TutorialScript(*table));
}

void TutorialDirector::addOverDialogs(const ObjectRef& piece) {
    game_.overlay().addChild(piece);
}

// Takes down everything tutorialStart puts up, and can be called again when nothing is left.
void TutorialDirector::removeTutorialDialogBox() {
    // The subscription goes before the blocker it listens to.
    blockerTouch_.cancel();
    if (jesicaFace && jesicaFace->parent()) {
        // No member holds the clipping frame, so it is reached through the face's parent. The
        // reference keeps it alive until both are detached; removing the face alone would leave an
        // empty frame in the overlay.
        const platform::core::Ref<platform::display::DisplayObject> frame(jesicaFace->parent());
        jesicaFace->removeFromParent(true);
        frame->removeFromParent(true);
    }
    takeOff(tutorialBlackLine, tutorialOutline, tutorialInner, jesicaFace, dialogText, dialogCheck,
            tutorialBlockQuad, tutorialBlockQuad1, tutorialBlockQuad2, tutorialBlockQuad3,
            tutorialBlockQuad4, tutorialHole);
}

}  // namespace game
