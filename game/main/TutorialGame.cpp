/*
 * Answers the tutorial director's questions about the game from the live state of the main object
 * and its screens, keeping no copy of its own. Most answers cover a part that does not exist yet
 * with a null, an empty text or a substitute measure, so the director can ask at different stages
 * of the game. The two actions at the end go through the game's dialogs, the local save and the
 * home figures.
 */
#include "game/main/TutorialGame.hpp"

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/dialogs/AlertQuestion.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "platform/display/Stage.hpp"

namespace game {

const TableDocument* TutorialGame::dialogTable() const {
    return main_.xmlData ? &main_.xmlData->dialogXML() : nullptr;
}

// Hands out the session's own variable, so a value the director writes is at once seen by other
// readers, such as the share window's test for tutorial 2.
int32_t& TutorialGame::tutorialOn() {
    return Session::isTutorialOn;
}

platform::display::Sprite& TutorialGame::overlay() {
    // Dialogs lie on the stage above the game; the tutorial lies above them.
    auto* onStage = main_.stage() ? main_.stage() : platform::display::Stage::current();
    // With no stage at all the game itself serves as the layer, so there is always an object to
    // refer to.
    return onStage ? static_cast<platform::display::Sprite&>(*onStage) : main_;
}

double TutorialGame::stageHeight() const {
    return main_.playLayout.stageHeightNow();
}

double TutorialGame::adStrip() const {
    return AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0;
}

double TutorialGame::bottomBarTop() const {
    // Without a bar the top is taken as the lower edge left above the advertisement: a stage of
    // 960 with a strip of 50 gives 910.
    return main_.home->bottomBar ? main_.home->bottomBar->y() : stageHeight() - adStrip();
}

double TutorialGame::centredPanelTop(double panelHeight) const {
    // The fraction of the height is dropped before centring: 600.7 is centred as 600.
    return main_.playLayout.getPosYtoCenter(static_cast<int32_t>(panelHeight));
}

std::string TutorialGame::ceoName() const {
    return !main_.player ? "" : main_.player->ceoName.value_or("");
}

// Finds the scrolling list an effect works on. Null is an ordinary answer: the effect needs no
// list, or the window that owns it is not built.
platform::ui::ScrollContainer* TutorialGame::list(ScrollEffect effect) {
    switch (effect) {
        case ScrollEffect::LOCK_HOME:
            return main_.home->homeTower.get();
        // Both floor view effects work on the same container; what differs between them is left to
        // the caller.
        case ScrollEffect::LOCK_FLOOR_VIEW:
        case ScrollEffect::FLOOR_VIEW_TO_500:
            return main_.floorRoom->floorView
                       ? main_.floorRoom->floorView->officeControlScrollContainer.get()
                       : nullptr;
        case ScrollEffect::LOCK_STOCK:
            return main_.market->stockWindow ? main_.market->stockWindow->scrollContainer().get()
                                             : nullptr;
        case ScrollEffect::NONE:
            break;
    }
    return nullptr;
}

bool TutorialGame::firstProjectUnderWay() const {
    // The first tutorial runs floor 1's first project.
    const auto& started = main_.tower.projectStartTimeArray;
    const auto& complete = main_.tower.projectCompleteArray;
    // A start of -1 counts as not started and a completion of 1 as finished. An empty completion
    // list counts as not finished, so a start time with no completion entry gives true.
    return !started.empty() && started[0] != -1 && (complete.empty() || complete[0] != 1);
}

bool TutorialGame::secondFloorClosed() const {
    const auto& floors = main_.tower.floorOpenInfoArray;
    // With fewer than two floors in the record the answer is false, so false does not by itself
    // mean that the second floor is open.
    return floors.size() >= 2 && floors[1].isOfficeOpen != 1;
}

void TutorialGame::dismissQuestions() {
    // The loop runs over a list held here, not over the dialogs' own, since answering a question
    // may change which ones are open.
    const auto open = main_.dialogs.questions();
    for (const auto& question : open) question->no(false);
}

void TutorialGame::startBeginnersHour() {
    main_.dialogs.alert(Root::SYS_TXT["ALERT_BEGINNERS_WING_0"]);
    // The end time is written before the home figures are asked to show the wings, so whatever
    // they read of it is the new value.
    LocalSaveData::endTimeBeginnersWings(0);
    main_.home->homeFigures->showBeginnersWings();
}

}  // namespace game
