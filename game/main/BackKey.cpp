// The device's back key. After a return home it asks whether to quit at once; after any other
// button it first closes the window that is open and goes home. It waits while anything else
// has the player's attention.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/dialogs/AlertQuestion.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/KeyboardEvent.hpp"

namespace game {

namespace {

constexpr int32_t kQuitQuestion = 120;

}  // namespace

void Main::onKey(platform::display::Event& event) {
    auto* key = dynamic_cast<platform::display::KeyboardEvent*>(&event);
    if (!key || (key->keyCode() != platform::display::KeyboardEvent::BACK &&
                 key->keyCode() != AlertQuestion::LEGACY_BACK_KEY))
        return;
    // An open question takes the key itself and declines; it lies above and hears it later.
    if (!dialogs.questions().empty()) return;
    key->preventDefault();
    if (loaderMC && loaderMC->visible()) return;
    if (startUpNotices->closeUpperStartUpNotice()) return;
    if (isWindowOpen() || market->companyDetail->isOpen() || webPageHost.isCafeWebViewOpen() ||
        Session::isTutorialOn != 0)
        return;
    // A recruit under way comes back to the staff window that its blocker covers.
    if (staffOffice->staffBlocker.isUp()) return;

    ++countBackBtnPressed;
    if (countBackBtnPressed < 2) {
        const int32_t leaving = windowRouter.current();
        if (leaving != screens::HOME_WINDOW) windowRouter.takeDown();
        if (leaving != screens::TRADE_SHOP_WINDOW) {
            if (topBar.simulationTopBar) topBar.simulationTopBar->setVisible(false);
            if (home->bottomBar) home->bottomBar->showExitOnly(false);
            if (leaving != screens::HOME_WINDOW) {
                home->createMainAgain();
                if (home->homeTower && home->homeTower->allWorkBtn)
                    home->homeTower->allWorkBtn->setVisible(false);
                if (home->homeTower && home->homeTower->allMoneyGetBtn)
                    home->homeTower->allMoneyGetBtn->setVisible(false);
                windowRouter.setCurrent(screens::HOME_WINDOW);
            }
        } else {
            // From the trade shop the market in its event mode comes first; home after it.
            market->drawStockWindow(0, true);
            windowRouter.setCurrent(screens::STOCK_WINDOW);
            countBackBtnPressed = 0;
        }
    } else if (!isOpenAlertQuestionForQuitGame) {
        isOpenAlertQuestionForQuitGame = true;
        alertQuestion(Root::SYS_TXT["INFO_EXIT_APP"], kQuitQuestion);
    }
}

}  // namespace game
