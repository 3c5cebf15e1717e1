// A request that changes the game and gets no answer in time may still have been carried out by
// the server (a hire, a project start). The game then loads the server's state again and plays
// on from it, as after a sign-in, so that nothing is shown that the server no longer holds and
// nothing is paid for twice. What only the device holds stays as it was.
#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

void Main::reloadGameState() {
    if (isReloadingGameState_ || !Session::userData || !Root::netManager) return;
    isReloadingGameState_ = true;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->loadGamerInfo(
        *Session::userData,
        [self](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            m->isReloadingGameState_ = false;
            // A tutorial pointing into a floor view goes on in that floor view.
            const int32_t floorView =
                Session::isTutorialOn != 0 &&
                        m->windowRouter.current() == screens::OFFICE_CONTROL_WINDOW &&
                        m->floorRoom->floorView
                    ? m->floorRoom->floorView->floor()
                    : 0;
            // What was still out belongs to the state that is replaced, waits included.
            Root::netManager->dropPendingAnswers();
            m->endSession();
            if (Root::loaderMC) Root::loaderMC->hideAll();
            if (!m->startPlay(answer, false)) return;
            if (floorView > 0 && floorView <= m->tower.currentMaxFloorNum) {
                m->home->removeMain();
                m->floorRoom->drawOfficeControlView(floorView);
                m->windowRouter.setCurrent(screens::OFFICE_CONTROL_WINDOW);
            }
            m->tutorialDirector.resumeTutorial();
            m->dialogs.alertRequestFailed();
        },
        [self](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get()) m->isReloadingGameState_ = false;
        });
}

}  // namespace game
