#pragma once
// The secretary's tutorials as they run: her box at the bottom of the screen over a blocker that
// turns every tap into the next line, the finger and the hole over the control a pointing row
// names, and what the end of each tutorial changes. What it needs of the game comes through
// its `Game`.
#include <cstdint>
#include <string>

#include "game/app/tables/TableDocument.hpp"
#include "game/tutorial/PointingCases.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Subscription.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class TutorialDirector {
public:
    // What the tutorials read of the game, and what their steps set off in it.
    class Game {
    public:
        virtual ~Game() = default;
        // The tutorials' rows; none before the tables are read.
        virtual const TableDocument* dialogTable() const = 0;
        // Which tutorial runs or waits (see TutorialProgress), kept for the whole process.
        virtual int32_t& tutorialOn() = 0;
        // Where the tutorial lies: over the game and its open dialogs.
        virtual platform::display::Sprite& overlay() = 0;
        virtual double stageHeight() const = 0;
        virtual double adStrip() const = 0;
        virtual double bottomBarTop() const = 0;
        virtual double centredPanelTop(double panelHeight) const = 0;
        virtual std::string ceoName() const = 0;
        // The list a pointing row stops or moves; none while its window is not up.
        virtual platform::ui::ScrollContainer* list(ScrollEffect effect) = 0;
        // Floor 1's first project runs and is not complete: the first tutorial waits for it.
        virtual bool firstProjectUnderWay() const = 0;
        // The second floor is listed and not open yet: the first tutorial builds it.
        virtual bool secondFloorClosed() const = 0;
        // Every cube question up is answered No, with no request sent.
        virtual void dismissQuestions() = 0;
        // The first steps are over: the beginner's hour starts.
        virtual void startBeginnersHour() = 0;
    };

    explicit TutorialDirector(Game& game) : game_(game) {}

    // Tutorial `dialogId` from its first row, or from the row at `dialogOrder`.
    void tutorialStart(int32_t dialogId, int32_t dialogOrder = -1);
    // The guided tutorial's next row, after the action that the pointed control stood for; only
    // while the finger points at that control.
    void tutorialStep(TutorialSite site);
    // A project or the floor under construction finished, by cubes or by the clock: the first
    // tutorial goes on past its finish-now button and cube question (`yes` names which).
    void tutorialFinished(TutorialSite yes);
    // A cube finish was refused under the finger: the secretary asks again for the finish-now
    // button, whose question prices the time left afresh.
    void tutorialFinishRefused(TutorialSite yes);
    // The running tutorial goes back to the talk that leads to the finger on `site`.
    void tutorialAgainAt(TutorialSite site);
    // What a finish-now step or its cube question's Yes would point at is finished already.
    bool finishedAlready(TutorialSite site) const;
    // The first steps of a new company, once its intro is over.
    void startFirstSteps();
    // The campus tutorial, on a first visit to a campus without buildings.
    void startCampusTutorial();
    void endTutorial(int32_t dialogId);
    // A tutorial kept through a reload shows its row again on the screen built anew.
    void resumeTutorial();
    // The box, its blockers and the hole's marker go; the finger stays.
    void removeTutorialDialogBox();
    void removeTutorialFinger();

    const platform::core::Ref<platform::display::TextField>& lineText() const { return dialogText; }

    // Where the tutorial is, as the routes read and set it.
    int32_t dialogStartOrder = 0;
    bool isBlockAll = false;
    // The tutorial whose box is up or whose finger points; 0 none.
    int32_t tutorialDialogId = 0;
    // The tabs' own tutorials are over.
    bool isStaffTutorialEnd = false;
    bool isBankTutorialEnd = false;
    bool isStockTutorialEnd = false;

private:
    using QuadRef = platform::core::Ref<platform::display::Quad>;
    using ObjectRef = platform::core::Ref<platform::display::DisplayObject>;

    // The next row after a pointing row, or the first row with `atBegin`.
    void goNextTutorial(int32_t dialogId, bool atBegin = false);
    // The finger over the control of a pointing row, and the blocker around it.
    void showFinger(int32_t dialogId, int32_t indicate);
    // A lifted touch on the full blocker moves the talk on.
    void onTutorialTouch(platform::display::Event& event);
    void showTutorialRow(const TutorialScript& script);
    // Moves the tutorial on from the Yes of a cube question, with no question left up.
    void passFinishSteps(const TutorialScript& script, TutorialSite yesSite);
    void addOverDialogs(const ObjectRef& piece);
    void applyScroll(ScrollEffect effect);

    Game& game_;
    QuadRef tutorialBlackLine, tutorialOutline, tutorialInner, tutorialBlockQuad,
        tutorialBlockQuad1, tutorialBlockQuad2, tutorialBlockQuad3, tutorialBlockQuad4;
    // Marks the hole for whoever looks for it; never drawn, never touched.
    QuadRef tutorialHole;
    platform::core::Ref<platform::display::MovieClip> jesicaFace;
    platform::core::Ref<platform::display::TextField> dialogText;
    ObjectRef dialogCheck, fingerImg;
    platform::display::Subscription blockerTouch_;
};

}  // namespace game
